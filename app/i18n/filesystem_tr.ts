<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.compressed">
        <source>Compressed</source>
        <translation>Sıkıştırılmış</translation>
    </message>
    <message id="archive.compression">
        <source>Compression</source>
        <translation>Sıkıştırma</translation>
    </message>
    <message id="archive.copy_path">
        <source>Copy Path</source>
        <translation>Yolu Kopyala</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded</source>
        <translation>Açılmış</translation>
    </message>
    <message id="archive.extract">
        <source>Extract</source>
        <translation>Çıkar</translation>
    </message>
    <message id="archive.extracted">
        <source>Extracted</source>
        <translation>Çıkarıldı</translation>
    </message>
    <message id="archive.not_previewable">
        <source>This item can't be previewed.</source>
        <translation>Bu öge önizlenemiyor.</translation>
    </message>
    <message id="archive.selected">
        <source>Extract Item…</source>
        <translation>Ögeyi Çıkar…</translation>
    </message>
    <message id="file.partial">
        <source>Partial</source>
        <translation>Kısmi</translation>
    </message>
    <message id="file.preview">
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message id="folder.changes">
        <source>%1 changes</source>
        <translation>%1 değişiklik</translation>
    </message>
    <message id="folder.clean">
        <source>Clean</source>
        <translation>Temiz</translation>
    </message>
    <message id="folder.one_change">
        <source>1 change</source>
        <translation>1 değişiklik</translation>
    </message>
    <message id="folder.one_item">
        <source>1 item, %1</source>
        <translation>1 öge, %1</translation>
    </message>
    <message id="folder.subtitle">
        <source>%1 items, %2</source>
        <translation>%1 öge, %2</translation>
    </message>
    <message id="folder.size_more_than">
        <source>More than %1</source>
        <translation>%1 üzeri</translation>
    </message>
    <message id="folder.partial_help">
        <source>The folder holds more entries than were counted, or some could not be read.</source>
        <translation>Klasörde sayılandan fazla girdi var ya da bazıları okunamadı.</translation>
    </message>
    <message id="folder.up">
        <source>Enclosing Folder</source>
        <translation>Üst Klasör</translation>
    </message>
    <message id="folder.open_readme">
        <source>Open README</source>
        <translation>README'yi Aç</translation>
    </message>
    <message id="folder.drill">
        <source>Open Folder</source>
        <translation>Klasörü Aç</translation>
    </message>
    <message id="folder.terminal">
        <source>Open in Terminal</source>
        <translation>Uçbirimde Aç</translation>
    </message>
    <message id="folder.no_terminal">
        <source>No terminal application is installed.</source>
        <translation>Kurulu uçbirim uygulaması yok.</translation>
    </message>
    <message id="folder.code">
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message id="folder.images">
        <source>Images</source>
        <translation>Görüntüler</translation>
    </message>
    <message id="folder.media">
        <source>Media</source>
        <translation>Ortam</translation>
    </message>
    <message id="folder.archives">
        <source>Archives</source>
        <translation>Arşivler</translation>
    </message>
    <message id="folder.other">
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message id="file.expand">
        <source>Expand</source>
        <translation>Genişlet</translation>
    </message>
    <message id="font.installed">
        <source>Font installed</source>
        <translation>Yazı tipi kuruldu</translation>
    </message>
    <message id="font.temporary">
        <source>This font is a temporary copy from an archive. Extract it first, then install it.</source>
        <translation>Bu yazı tipi bir arşivden geçici bir kopyadır. Önce çıkarın, sonra kurun.</translation>
    </message>
    <message id="font.install_failed">
        <source>The font could not be installed.</source>
        <translation>Yazı tipi kurulamadı.</translation>
    </message>
    <message id="font.install_exists">
        <source>A font of this name is already installed in your font folder.</source>
        <translation>Yazı tipi klasörünüzde bu adda bir yazı tipi zaten kurulu.</translation>
    </message>
    <message id="font.no_book">
        <source>No font viewer is set up for this kind of file.</source>
        <translation>Bu dosya türü için ayarlanmış bir yazı tipi görüntüleyicisi yok.</translation>
    </message>
    <message id="font.book_failed">
        <source>The font viewer could not be started.</source>
        <translation>Yazı tipi görüntüleyicisi başlatılamadı.</translation>
    </message>
    <message id="bundle.read_only">
        <source>Read Only</source>
        <translation>Salt Okunur</translation>
    </message>
    <message id="bundle.unmounted">
        <source>Not Mounted</source>
        <translation>Bağlı Değil</translation>
    </message>
    <message id="bundle.not_installed">
        <source>Not Installed</source>
        <translation>Kurulu Değil</translation>
    </message>
    <message id="bundle.application">
        <source>Application</source>
        <translation>Uygulama</translation>
    </message>
    <message id="bundle.build">
        <source>Build</source>
        <translation>Derleme</translation>
    </message>
    <message id="bundle.minimum">
        <source>Minimum System</source>
        <translation>En Düşük Sistem</translation>
    </message>
    <message id="bundle.arch">
        <source>Architecture</source>
        <translation>Mimari</translation>
    </message>
    <message id="bundle.signing">
        <source>Signature</source>
        <translation>İmza</translation>
    </message>
    <message id="bundle.team">
        <source>Team</source>
        <translation>Ekip</translation>
    </message>
    <message id="bundle.authorities">
        <source>Authorities</source>
        <translation>Yetkililer</translation>
    </message>
    <message id="bundle.gatekeeper">
        <source>Gatekeeper</source>
        <translation>Gatekeeper</translation>
    </message>
    <message id="bundle.notarization">
        <source>Notarization</source>
        <translation>Noter Onayı</translation>
    </message>
    <message id="bundle.report">
        <source>Report</source>
        <translation>Rapor</translation>
    </message>
    <message id="bundle.assessing">
        <source>Assessing…</source>
        <translation>Değerlendiriliyor…</translation>
    </message>
    <message id="bundle.capabilities">
        <source>Capabilities</source>
        <translation>Yetenekler</translation>
    </message>
    <message id="bundle.no_capabilities">
        <source>No capabilities declared</source>
        <translation>Bildirilmiş yetenek yok</translation>
    </message>
    <message id="bundle.entitlements">
        <source>Entitlements</source>
        <translation>Yetkiler</translation>
    </message>
    <message id="bundle.embedded">
        <source>Embedded Bundles</source>
        <translation>Gömülü Paketler</translation>
    </message>
    <message id="bundle.none">
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message id="bundle.frameworks">
        <source>Frameworks</source>
        <translation>Çatılar</translation>
    </message>
    <message id="bundle.plugins">
        <source>Plug-ins</source>
        <translation>Eklentiler</translation>
    </message>
    <message id="bundle.services">
        <source>Services</source>
        <translation>Hizmetler</translation>
    </message>
    <message id="bundle.login">
        <source>Login Items</source>
        <translation>Oturum Açma Ögeleri</translation>
    </message>
    <message id="bundle.disk">
        <source>Disk Image</source>
        <translation>Disk Görüntüsü</translation>
    </message>
    <message id="bundle.total">
        <source>Contents Size</source>
        <translation>İçerik Boyutu</translation>
    </message>
    <message id="bundle.encrypted">
        <source>Encrypted</source>
        <translation>Şifreli</translation>
    </message>
    <message id="bundle.checksum">
        <source>Checksum</source>
        <translation>Sağlama Toplamı</translation>
    </message>
    <message id="bundle.partitions">
        <source>Partitions</source>
        <translation>Bölümler</translation>
    </message>
    <message id="bundle.yes">
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message id="bundle.no">
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message id="bundle.sha256">
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message id="bundle.copy_hash">
        <source>Copy Digest</source>
        <translation>Özeti Kopyala</translation>
    </message>
    <message id="bundle.installer">
        <source>Packages</source>
        <translation>Paketler</translation>
    </message>
    <message id="bundle.package_id">
        <source>Identifier</source>
        <translation>Tanımlayıcı</translation>
    </message>
    <message id="bundle.location">
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message id="bundle.installed_size">
        <source>Installed Size</source>
        <translation>Kurulu Boyut</translation>
    </message>
    <message id="bundle.payload">
        <source>Payload</source>
        <translation>Yük</translation>
    </message>
    <message id="bundle.one_entry">
        <source>1 entry</source>
        <translation>1 girdi</translation>
    </message>
    <message id="bundle.entries">
        <source>%1 entries</source>
        <translation>%1 girdi</translation>
    </message>
</context>
</TS>
