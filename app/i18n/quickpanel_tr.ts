<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_intercept.needs_permission">
        <source>Needs setup</source>
        <translation>Kurulum gerekli</translation>
    </message>
    <message id="settings.space_intercept.checking">
        <source>Checking…</source>
        <translation>Denetleniyor…</translation>
    </message>
    <message id="settings.space_intercept.active">
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message id="settings.space_intercept.off">
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message id="permission.pane.accessibility">
        <source>Accessibility</source>
        <translation>Erişilebilirlik</translation>
    </message>
    <message id="permission.guide.header_title_fmt">
        <source>Set up %1</source>
        <translation>%1 Kurulumu</translation>
    </message>
    <message id="permission.guide.step1_fmt">
        <source>Open %1 in your desktop's settings and turn assistive technologies on.</source>
        <translation>Masaüstü ayarlarınızda %1 bölümünü açın ve yardımcı teknolojileri etkinleştirin.</translation>
    </message>
    <message id="permission.guide.step2">
        <source>Open folders in Thunar's list view, with the full path in the title.</source>
        <translation>Klasörleri Thunar'ın liste görünümünde, başlıkta tam yolla açın.</translation>
    </message>
    <message id="permission.guide.check.x11">
        <source>An X11 session (Wayland is not supported)</source>
        <translation>Bir X11 oturumu (Wayland desteklenmiyor)</translation>
    </message>
    <message id="permission.guide.check.bus">
        <source>The accessibility bus is on</source>
        <translation>Erişilebilirlik veri yolu açık</translation>
    </message>
    <message id="permission.guide.check.bus_action">
        <source>Turn on</source>
        <translation>Aç</translation>
    </message>
    <message id="permission.guide.check.thunar">
        <source>Thunar opens folders in the list view, with the full path in the title</source>
        <translation>Thunar klasörleri liste görünümünde, başlıkta tam yolla açıyor</translation>
    </message>
    <message id="permission.guide.check.thunar_action">
        <source>Set up Thunar</source>
        <translation>Thunar'ı Ayarla</translation>
    </message>
    <message id="permission.guide.check.thunar_failed">
        <source>Thunar's settings could not be changed (is xfconf-query installed?).</source>
        <translation>Thunar'ın ayarları değiştirilemedi (xfconf-query kurulu mu?).</translation>
    </message>
    <message id="permission.guide.check.thunar_restore_failed">
        <source>The list view stays set, but the full path could not be set.</source>
        <translation>Liste görünümü ayarlı kalıyor, ancak tam yol ayarlanamadı.</translation>
    </message>
    <message id="permission.guide.reopen">
        <source>Open settings again</source>
        <translation>Ayarları yeniden aç</translation>
    </message>
    <message id="permission.guide.got_it">
        <source>Got it</source>
        <translation>Anladım</translation>
    </message>
    <message id="permission.guide.granted_title">
        <source>All set</source>
        <translation>Her şey hazır</translation>
    </message>
    <message id="permission.guide.granted_subtitle">
        <source>The space bar now previews files in Thunar.</source>
        <translation>Boşluk tuşu artık Thunar'da dosyaları önizliyor.</translation>
    </message>
    <message id="permission.files.guide.header">
        <source>Allow access to the folder</source>
        <translation>Klasöre erişime izin ver</translation>
    </message>
    <message id="permission.files.guide.refused">
        <source>Brevix was refused permission to read this folder.</source>
        <translation>Brevix'in bu klasörü okuma izni reddedildi.</translation>
    </message>
    <message id="permission.files.guide.sample_folder">
        <source>Documents</source>
        <translation>Belgeler</translation>
    </message>
    <message id="permission.files.guide.step1">
        <source>Open the folder's permissions in the file manager.</source>
        <translation>Dosya yöneticisinde klasörün izinlerini açın.</translation>
    </message>
    <message id="permission.files.guide.step2_fmt">
        <source>Give your user read access to “%1”.</source>
        <translation>Kullanıcınıza “%1” için okuma erişimi verin.</translation>
    </message>
    <message id="permission.files.guide.step2_generic">
        <source>Give your user read access to the folder.</source>
        <translation>Kullanıcınıza klasör için okuma erişimi verin.</translation>
    </message>
    <message id="permission.files.guide.granted_title">
        <source>Access granted</source>
        <translation>Erişim verildi</translation>
    </message>
    <message id="permission.files.guide.granted_subtitle">
        <source>Brevix can read the file now.</source>
        <translation>Brevix artık dosyayı okuyabilir.</translation>
    </message>
</context>
</TS>
