<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="inspection.timeout">
        <source>The inspection took too long and was stopped.</source>
        <translation>İnceleme çok uzun sürdü ve durduruldu.</translation>
    </message>
    <message id="inspection.command_failed">
        <source>The inspection tool reported an error.</source>
        <translation>İnceleme aracı bir hata bildirdi.</translation>
    </message>
    <message id="quicklook.unsupported">
        <source>This action is not available in the Quick Look preview.</source>
        <translation>Bu eylem Quick Look önizlemesinde kullanılamaz.</translation>
    </message>
    <message id="archive.unreadable">
        <source>The archive could not be read. It may be damaged or in an unsupported format.</source>
        <translation>Arşiv okunamadı. Hasarlı ya da desteklenmeyen bir biçimde olabilir.</translation>
    </message>
    <message id="archive.invalid_path">
        <source>The archive contains a member whose name is not a safe relative path.</source>
        <translation>Arşiv, adı güvenli bir göreli yol olmayan bir üye içeriyor.</translation>
    </message>
    <message id="archive.duplicate">
        <source>The archive lists the same member path more than once.</source>
        <translation>Arşiv aynı üye yolunu birden fazla kez listeliyor.</translation>
    </message>
    <message id="archive.links">
        <source>The archive contains links or special files, which are not extracted or opened.</source>
        <translation>Arşiv bağlantılar ya da özel dosyalar içeriyor; bunlar çıkarılmaz ve açılmaz.</translation>
    </message>
    <message id="archive.unsupported_method">
        <source>This archive uses a format or compression method that cannot be read here.</source>
        <translation>Bu arşiv burada okunamayan bir biçim ya da sıkıştırma yöntemi kullanıyor.</translation>
    </message>
    <message id="archive.zstd_unavailable">
        <source>The zstd decompressor needed for this archive is not available.</source>
        <translation>Bu arşiv için gereken zstd açıcısı kullanılamıyor.</translation>
    </message>
    <message id="archive.large">
        <source>This member is too large to preview, or its size is unknown.</source>
        <translation>Bu üye önizlenemeyecek kadar büyük ya da boyutu bilinmiyor.</translation>
    </message>
    <message id="archive.conflict">
        <source>An item with the same name already exists in the destination folder.</source>
        <translation>Hedef klasörde aynı ada sahip bir öge zaten var.</translation>
    </message>
    <message id="folder.unreadable">
        <source>The folder could not be read.</source>
        <translation>Klasör okunamadı.</translation>
    </message>
    <message id="folder.git_error">
        <source>The version-control status could not be read.</source>
        <translation>Sürüm denetimi durumu okunamadı.</translation>
    </message>
    <message id="folder.directory">
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message id="archive.refused_name">
        <source>Name not allowed</source>
        <translation>Bu ada izin verilmiyor</translation>
    </message>
    <message id="file.link">
        <source>Link</source>
        <translation>Bağlantı</translation>
    </message>
    <message id="project.swift">
        <source>Swift</source>
        <translation>Swift</translation>
    </message>
    <message id="project.node">
        <source>Node.js</source>
        <translation>Node.js</translation>
    </message>
    <message id="project.python">
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message id="project.rust">
        <source>Rust</source>
        <translation>Rust</translation>
    </message>
    <message id="project.go">
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message id="project.docker">
        <source>Docker</source>
        <translation>Docker</translation>
    </message>
    <message id="project.make">
        <source>Make</source>
        <translation>Make</translation>
    </message>
    <message id="bundle.invalid_plist">
        <source>The property list could not be read.</source>
        <translation>Özellik listesi okunamadı.</translation>
    </message>
    <message id="bundle.invalid_iso">
        <source>The file is not an ISO 9660 image.</source>
        <translation>Dosya bir ISO 9660 görüntüsü değil.</translation>
    </message>
    <message id="bundle.invalid_xml">
        <source>The package's metadata is not well-formed XML.</source>
        <translation>Paketin üst verileri iyi biçimlendirilmiş XML değil.</translation>
    </message>
    <message id="bundle.no_metadata">
        <source>The package holds no PackageInfo or Distribution file.</source>
        <translation>Paket, PackageInfo ya da Distribution dosyası içermiyor.</translation>
    </message>
    <message id="gatekeeper.unavailable">
        <source>Gatekeeper and notarisation cannot be assessed on Linux: Apple's assessment tool and ticket service do not exist here.</source>
        <translation>Gatekeeper ve noter onayı Linux'ta değerlendirilemez: Apple'ın değerlendirme aracı ve bilet hizmeti burada yok.</translation>
    </message>
    <message id="cap.sandbox">
        <source>App Sandbox</source>
        <translation>App Sandbox</translation>
    </message>
    <message id="cap.runtime">
        <source>Hardened Runtime</source>
        <translation>Hardened Runtime</translation>
    </message>
    <message id="cap.client">
        <source>Outgoing Network Connections</source>
        <translation>Giden Ağ Bağlantıları</translation>
    </message>
    <message id="cap.server">
        <source>Incoming Network Connections</source>
        <translation>Gelen Ağ Bağlantıları</translation>
    </message>
    <message id="cap.camera">
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message id="cap.microphone">
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message id="cap.files">
        <source>File Access</source>
        <translation>Dosya Erişimi</translation>
    </message>
    <message id="cap.keychain">
        <source>Keychain Sharing</source>
        <translation>Anahtar Zinciri Paylaşımı</translation>
    </message>
    <message id="cap.events">
        <source>Apple Events</source>
        <translation>Apple Events</translation>
    </message>
    <message id="cap.location">
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message id="cap.contacts">
        <source>Contacts</source>
        <translation>Kişiler</translation>
    </message>
    <message id="cap.calendars">
        <source>Calendars</source>
        <translation>Takvimler</translation>
    </message>
    <message id="cap.photos">
        <source>Photos Library</source>
        <translation>Fotoğraf Arşivi</translation>
    </message>
    <message id="cap.bluetooth">
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message id="cap.print">
        <source>Printing</source>
        <translation>Yazdırma</translation>
    </message>
    <message id="cap.groups">
        <source>App Groups</source>
        <translation>Uygulama Grupları</translation>
    </message>
    <message id="cap.icloud">
        <source>iCloud</source>
        <translation>iCloud</translation>
    </message>
    <message id="signature.unsigned_code">
        <source>Part of the code carries no signature.</source>
        <translation>Kodun bir bölümü imza taşımıyor.</translation>
    </message>
    <message id="signature.page_mismatch">
        <source>A page of the code does not match its signature.</source>
        <translation>Kodun bir sayfası imzasıyla eşleşmiyor.</translation>
    </message>
    <message id="signature.slot_mismatch">
        <source>A signed part of the application does not match its signature.</source>
        <translation>Uygulamanın imzalı bir bölümü imzasıyla eşleşmiyor.</translation>
    </message>
    <message id="signature.resource_changed">
        <source>A sealed resource was changed.</source>
        <translation>Mühürlü bir kaynak değiştirildi.</translation>
    </message>
    <message id="signature.resource_missing">
        <source>A sealed resource is missing.</source>
        <translation>Mühürlü bir kaynak eksik.</translation>
    </message>
    <message id="signature.resource_added">
        <source>A file was added after the resources were sealed.</source>
        <translation>Kaynaklar mühürlendikten sonra bir dosya eklendi.</translation>
    </message>
    <message id="signature.cms_failure">
        <source>The signature does not verify with its certificates.</source>
        <translation>İmza, sertifikalarıyla doğrulanamıyor.</translation>
    </message>
    <message id="signature.malformed">
        <source>The code signature is damaged.</source>
        <translation>Kod imzası hasarlı.</translation>
    </message>
    <message id="bundle.unknown">
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message id="bundle.accepted">
        <source>Accepted</source>
        <translation>Kabul edildi</translation>
    </message>
    <message id="bundle.rejected">
        <source>Rejected</source>
        <translation>Reddedildi</translation>
    </message>
    <message id="bundle.unconfirmed">
        <source>Unconfirmed</source>
        <translation>Onaylanmadı</translation>
    </message>
    <message id="bundle.notarized">
        <source>Notarized</source>
        <translation>Noter onaylı</translation>
    </message>
    <message id="bundle.unnotarized">
        <source>Not notarized</source>
        <translation>Noter onaylı değil</translation>
    </message>
    <message id="bundle.signed">
        <source>Signed</source>
        <translation>İmzalı</translation>
    </message>
    <message id="bundle.adhoc">
        <source>Signed ad hoc</source>
        <translation>Geçici imzalı</translation>
    </message>
    <message id="bundle.unsigned">
        <source>Unsigned</source>
        <translation>İmzasız</translation>
    </message>
    <message id="bundle.invalid">
        <source>Invalid signature</source>
        <translation>Geçersiz imza</translation>
    </message>
    <message id="bundle.arm">
        <source>Apple silicon</source>
        <translation>Apple silicon</translation>
    </message>
    <message id="bundle.intel">
        <source>Intel</source>
        <translation>Intel</translation>
    </message>
    <message id="bundle.universal">
        <source>Universal</source>
        <translation>Evrensel</translation>
    </message>
</context>
</TS>
