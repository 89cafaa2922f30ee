<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_glim.title">
        <source>Space Bar</source>
        <translation>Boşluk Tuşu</translation>
    </message>
    <message id="settings.default_apps.title">
        <source>Default Apps</source>
        <translation>Varsayılan Uygulamalar</translation>
    </message>
    <message id="settings.general.title">
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message id="settings.default_apps.active_badge_fmt">
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message id="settings.version_fmt">
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message id="settings.default_apps.active_subtitle_fmt">
        <source>Brevix opens %1 of these groups with a double-click in Thunar.</source>
        <translation>Brevix, Thunar'da çift tıklamayla bu gruplardan %1 tanesini açıyor.</translation>
    </message>
    <message id="settings.default_apps.subtitle_empty">
        <source>Choose which files a double-click in Thunar opens in Brevix.</source>
        <translation>Thunar'da çift tıklamanın hangi dosyaları Brevix'te açacağını seçin.</translation>
    </message>
    <message id="settings.set_recommended_default">
        <source>Set Recommended</source>
        <translation>Önerilenleri Ayarla</translation>
    </message>
    <message id="settings.default_apps.recommended_title">
        <source>Recommended</source>
        <translation>Önerilen</translation>
    </message>
    <message id="settings.default_apps.optional_title">
        <source>Optional</source>
        <translation>İsteğe Bağlı</translation>
    </message>
    <message id="settings.default_apps.optional_subtitle">
        <source>These kinds usually have an application of their own. Make Brevix their default only if you prefer it.</source>
        <translation>Bu türlerin genellikle kendi uygulaması vardır. Brevix'i yalnızca tercih ediyorsanız varsayılan yapın.</translation>
    </message>
    <message id="settings.is_default">
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message id="settings.set_default">
        <source>Set as Default</source>
        <translation>Varsayılan Yap</translation>
    </message>
    <message id="settings.current_app_fmt">
        <source>Opens with %1</source>
        <translation>%1 ile açılır</translation>
    </message>
    <message id="settings.extensions.more_fmt">
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message id="settings.extensions.unclaimed_fmt">
        <source>Not claimed on this system: %1. The MIME database gives these extensions to other kinds of file, so they keep their own application.</source>
        <translation>Bu sistemde sahiplenilmemiş: %1. MIME veritabanı bu uzantıları başka dosya türlerine atar, bu yüzden kendi uygulamalarını korurlar.</translation>
    </message>
    <message id="settings.applying">
        <source>Applying…</source>
        <translation>Uygulanıyor…</translation>
    </message>
    <message id="settings.applied_success">
        <source>Default applications updated</source>
        <translation>Varsayılan uygulamalar güncellendi</translation>
    </message>
    <message id="settings.apply_incomplete">
        <source>Some groups still open with another application.</source>
        <translation>Bazı gruplar hâlâ başka bir uygulamayla açılıyor.</translation>
    </message>
    <message id="settings.space_intercept.subtitle">
        <source>Press the space bar in Thunar to preview the selected file.</source>
        <translation>Seçili dosyayı önizlemek için Thunar'da boşluk tuşuna basın.</translation>
    </message>
    <message id="settings.space_glim.section_title">
        <source>Space-Bar Preview</source>
        <translation>Boşluk Tuşu Önizlemesi</translation>
    </message>
    <message id="settings.shortcut.space">
        <source>Space</source>
        <translation>Boşluk</translation>
    </message>
    <message id="settings.shortcut.toggle">
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message id="settings.shortcut.up">
        <source>↑</source>
        <translation>↑</translation>
    </message>
    <message id="settings.shortcut.down">
        <source>↓</source>
        <translation>↓</translation>
    </message>
    <message id="settings.shortcut.navigate">
        <source>Move</source>
        <translation>Gezin</translation>
    </message>
    <message id="settings.shortcut.command">
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message id="settings.shortcut.e">
        <source>E</source>
        <translation>E</translation>
    </message>
    <message id="settings.shortcut.edit">
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message id="settings.shortcut.escape">
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message id="settings.space_intercept.permission_hint_fmt">
        <source>Brevix needs %1 to see the space bar in Thunar.</source>
        <translation>Brevix'in Thunar'da boşluk tuşunu görebilmesi için %1 gerekli.</translation>
    </message>
    <message id="settings.space_intercept.finding.accessibility_off">
        <source>Accessibility is off, so Brevix cannot see the space bar in Thunar.</source>
        <translation>Erişilebilirlik kapalı, bu yüzden Brevix Thunar'da boşluk tuşunu göremiyor.</translation>
    </message>
    <message id="settings.space_intercept.finding.turn_on">
        <source>Turn On</source>
        <translation>Aç</translation>
    </message>
    <message id="settings.space_intercept.finding.icon_view">
        <source>Thunar shows icons: use its list view.</source>
        <translation>Thunar simgeleri gösteriyor: liste görünümünü kullanın.</translation>
    </message>
    <message id="settings.space_intercept.finding.use_list_view">
        <source>Use List View</source>
        <translation>Liste Görünümünü Kullan</translation>
    </message>
    <message id="settings.space_intercept.finding.not_found">
        <source>Open Thunar, so that Brevix can find it.</source>
        <translation>Brevix'in bulabilmesi için Thunar'ı açın.</translation>
    </message>
    <message id="settings.space_intercept.finding.open_thunar">
        <source>Open Thunar</source>
        <translation>Thunar'ı Aç</translation>
    </message>
    <message id="settings.space_intercept.grant">
        <source>Set Up</source>
        <translation>Ayarla</translation>
    </message>
    <message id="settings.space_intercept.tap_inactive">
        <source>The space bar is not being watched right now.</source>
        <translation>Boşluk tuşu şu anda izlenmiyor.</translation>
    </message>
    <message id="settings.space_intercept.restart_tap">
        <source>Restart</source>
        <translation>Yeniden Başlat</translation>
    </message>
    <message id="settings.thunar.title">
        <source>Thunar</source>
        <translation>Thunar</translation>
    </message>
    <message id="settings.thunar.subtitle">
        <source>The space bar reads the selected file from Thunar's list view and the folder from the full path in its window title. Open Thunar windows take the title at their next folder change.</source>
        <translation>Boşluk tuşu, seçili dosyayı Thunar'ın liste görünümünden, klasörü ise pencere başlığındaki tam yoldan okur. Açık Thunar pencereleri başlığı bir sonraki klasör değişikliğinde alır.</translation>
    </message>
    <message id="settings.thunar.apply">
        <source>Set Up Thunar</source>
        <translation>Thunar'ı Ayarla</translation>
    </message>
    <message id="settings.thunar.done">
        <source>Set up</source>
        <translation>Ayarlandı</translation>
    </message>
    <message id="settings.thunar.missing">
        <source>Thunar's settings cannot be read: xfconf-query is not installed.</source>
        <translation>Thunar'ın ayarları okunamıyor: xfconf-query kurulu değil.</translation>
    </message>
    <message id="settings.general.appearance">
        <source>Appearance</source>
        <translation>Görünüm</translation>
    </message>
    <message id="settings.general.behavior">
        <source>Behaviour</source>
        <translation>Davranış</translation>
    </message>
    <message id="settings.general.updates">
        <source>Updates</source>
        <translation>Güncellemeler</translation>
    </message>
    <message id="settings.appearance.title">
        <source>Appearance</source>
        <translation>Görünüm</translation>
    </message>
    <message id="settings.appearance.subtitle">
        <source>Follow the desktop, or keep Brevix light or dark.</source>
        <translation>Masaüstünü izleyin ya da Brevix'i açık veya koyu tutun.</translation>
    </message>
    <message id="settings.language.title">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="settings.language.subtitle">
        <source>The language of menus and settings.</source>
        <translation>Menülerin ve ayarların dili.</translation>
    </message>
    <message id="settings.language.relaunch_hint">
        <source>The new language takes effect when Brevix starts again.</source>
        <translation>Yeni dil, Brevix yeniden başladığında etkinleşir.</translation>
    </message>
    <message id="settings.language.relaunch_action">
        <source>Relaunch</source>
        <translation>Yeniden Başlat</translation>
    </message>
    <message id="settings.error.not_saved_fmt">
        <source>Settings could not be saved to %1. Changes last only until Brevix quits.</source>
        <translation>Ayarlar %1 konumuna kaydedilemedi. Değişiklikler yalnızca Brevix kapanana dek geçerli.</translation>
    </message>
    <message id="settings.notice.set_aside_fmt">
        <source>The settings file could not be read whole; it is kept as %1, and what could be read goes on.</source>
        <translation>Ayarlar dosyası tam olarak okunamadı; dosya %1 olarak saklandı ve okunabilen kısım kullanılmaya devam ediyor.</translation>
    </message>
    <message id="settings.launch_at_login.title">
        <source>Open at Login</source>
        <translation>Oturum Açılınca Başlat</translation>
    </message>
    <message id="settings.launch_at_login.subtitle">
        <source>Start Brevix when you log in, so the space bar works in Thunar at once.</source>
        <translation>Boşluk tuşunun Thunar'da hemen çalışması için Brevix'i oturum açtığınızda başlatın.</translation>
    </message>
    <message id="settings.launch_at_login.approval_hint">
        <source>Your desktop must allow Brevix to start at login.</source>
        <translation>Masaüstünüz Brevix'in oturum açılışında başlamasına izin vermeli.</translation>
    </message>
    <message id="settings.launch_at_login.open_login_items">
        <source>Show Entry</source>
        <translation>Girdiyi Göster</translation>
    </message>
    <message id="settings.updates.current_version_fmt">
        <source>Brevix %1</source>
        <translation>Brevix %1</translation>
    </message>
    <message id="settings.updates.status.up_to_date_fmt">
        <source>Up to date · checked at %1</source>
        <translation>Güncel · %1 saatinde denetlendi</translation>
    </message>
    <message id="settings.updates.status.available_fmt">
        <source>Version %1 is available.</source>
        <translation>%1 sürümü kullanılabilir.</translation>
    </message>
    <message id="settings.updates.status.ready_fmt">
        <source>Version %1 is ready to install.</source>
        <translation>%1 sürümü kuruluma hazır.</translation>
    </message>
    <message id="settings.updates.status.installing_fmt">
        <source>Installing version %1…</source>
        <translation>%1 sürümü kuruluyor…</translation>
    </message>
    <message id="settings.updates.status.idle">
        <source>Not checked yet.</source>
        <translation>Henüz denetlenmedi.</translation>
    </message>
    <message id="settings.updates.status.checking">
        <source>Checking for updates…</source>
        <translation>Güncellemeler denetleniyor…</translation>
    </message>
    <message id="settings.updates.action.check">
        <source>Check Now</source>
        <translation>Şimdi Denetle</translation>
    </message>
    <message id="settings.updates.action.checking">
        <source>Checking…</source>
        <translation>Denetleniyor…</translation>
    </message>
    <message id="settings.updates.action.install_fmt">
        <source>Install %1</source>
        <translation>%1 Sürümünü Kur</translation>
    </message>
    <message id="settings.updates.auto_check.title">
        <source>Check Automatically</source>
        <translation>Otomatik Denetle</translation>
    </message>
    <message id="settings.updates.auto_check.subtitle">
        <source>Look for a new version in the background, at most every fifteen minutes.</source>
        <translation>Arka planda, en fazla on beş dakikada bir yeni sürüm ara.</translation>
    </message>
    <message id="update.move_apps.short">
        <source>Move Brevix to its installation folder to update it.</source>
        <translation>Güncellemek için Brevix'i kurulum klasörüne taşıyın.</translation>
    </message>
    <message id="settings.general.reading">
        <source>Reading</source>
        <translation>Okuma</translation>
    </message>
    <message id="settings.general.support">
        <source>Support</source>
        <translation>Destek</translation>
    </message>
    <message id="settings.hide_dock.title">
        <source>Hide from the Taskbar</source>
        <translation>Görev Çubuğunda Gösterme</translation>
    </message>
    <message id="settings.hide_dock.subtitle">
        <source>Brevix keeps running in the status area without a taskbar entry.</source>
        <translation>Brevix görev çubuğu girdisi olmadan durum alanında çalışmaya devam eder.</translation>
    </message>
    <message id="settings.reading.swiss">
        <source>Swiss</source>
        <translation>İsviçre</translation>
    </message>
    <message id="settings.reading.green">
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message id="settings.reading.decrease">
        <source>Smaller text</source>
        <translation>Daha küçük metin</translation>
    </message>
    <message id="settings.reading.increase">
        <source>Larger text</source>
        <translation>Daha büyük metin</translation>
    </message>
    <message id="feedback.settings.title">
        <source>Send Feedback</source>
        <translation>Geri Bildirim Gönder</translation>
    </message>
    <message id="feedback.settings.subtitle_fmt">
        <source>Write to %1 with ideas or problems.</source>
        <translation>Fikirleriniz ya da sorunlarınız için %1 adresine yazın.</translation>
    </message>
    <message id="feedback.action.send">
        <source>Write</source>
        <translation>Yaz</translation>
    </message>
    <message id="settings.website.title">
        <source>Web Site</source>
        <translation>Web Sitesi</translation>
    </message>
    <message id="settings.website.open">
        <source>Visit</source>
        <translation>Ziyaret Et</translation>
    </message>
</context>
</TS>
