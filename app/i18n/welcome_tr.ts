<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="welcome.hero.code">
        <source>Review code</source>
        <translation>Kodu incele</translation>
    </message>
    <message id="welcome.hero.image">
        <source>Cut out images</source>
        <translation>Görüntüleri kes</translation>
    </message>
    <message id="welcome.hero.markdown">
        <source>Render Markdown</source>
        <translation>Markdown'ı işle</translation>
    </message>
    <message id="welcome.hero.media">
        <source>Trim media</source>
        <translation>Ortamı kırp</translation>
    </message>
    <message id="welcome.hero.pdf">
        <source>Edit PDFs</source>
        <translation>PDF'leri düzenle</translation>
    </message>
    <message id="welcome.hero.table">
        <source>Rearrange tables</source>
        <translation>Tabloları yeniden düzenle</translation>
    </message>
    <message id="feedback.footer.title">
        <source>Send feedback</source>
        <translation>Geri bildirim gönder</translation>
    </message>
    <message id="onboarding.space.enable">
        <source>Turn on space-bar preview</source>
        <translation>Boşluk tuşu önizlemesini aç</translation>
    </message>
    <message id="welcome.drop.subtitle">
        <source>Release to preview it here</source>
        <translation>Burada önizlemek için bırakın</translation>
    </message>
    <message id="welcome.drop.title">
        <source>Drop a file to open it</source>
        <translation>Açmak için bir dosya bırakın</translation>
    </message>
    <message id="welcome.guide.arrows_detail">
        <source>Move to the next or previous file</source>
        <translation>Sonraki ya da önceki dosyaya geç</translation>
    </message>
    <message id="welcome.guide.drop_detail">
        <source>Drop a file here or choose one</source>
        <translation>Buraya bir dosya bırakın ya da bir dosya seçin</translation>
    </message>
    <message id="welcome.guide.drop_key">
        <source>Drop</source>
        <translation>Bırak</translation>
    </message>
    <message id="welcome.guide.edit_detail">
        <source>Edit the file in place</source>
        <translation>Dosyayı yerinde düzenle</translation>
    </message>
    <message id="welcome.guide.ready">
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message id="welcome.guide.space_detail">
        <source>Preview the selected file in Thunar</source>
        <translation>Thunar'da seçili dosyayı önizle</translation>
    </message>
    <message id="welcome.guide.title">
        <source>Shortcuts</source>
        <translation>Kısayollar</translation>
    </message>
    <message id="welcome.open_finder">
        <source>Open the file manager</source>
        <translation>Dosya yöneticisini aç</translation>
    </message>
    <message id="welcome.quickstart.defaults">
        <source>Default app</source>
        <translation>Varsayılan uygulama</translation>
    </message>
    <message id="welcome.quickstart.defaults_detail">
        <source>Open files with Brevix by default</source>
        <translation>Dosyaları varsayılan olarak Brevix ile aç</translation>
    </message>
    <message id="welcome.quickstart.setup">
        <source>Set up</source>
        <translation>Ayarla</translation>
    </message>
    <message id="welcome.quickstart.space_detail">
        <source>Press space in Thunar to preview</source>
        <translation>Önizlemek için Thunar'da boşluk tuşuna basın</translation>
    </message>
    <message id="welcome.quickstart.title">
        <source>Quick start</source>
        <translation>Hızlı başlangıç</translation>
    </message>
    <message id="welcome.ready.subtitle">
        <source>Select a file in Thunar and press the space bar.</source>
        <translation>Thunar'da bir dosya seçin ve boşluk tuşuna basın.</translation>
    </message>
    <message id="welcome.recent.clear">
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message id="welcome.recent.open">
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message id="welcome.recent.remove">
        <source>Remove from Recents</source>
        <translation>Son Kullanılanlardan Kaldır</translation>
    </message>
    <message id="welcome.recent.title">
        <source>RECENT FILES</source>
        <translation>SON DOSYALAR</translation>
    </message>
    <message id="welcome.setup.active_count_fmt">
        <source>Opens %1 kinds of files</source>
        <translation>%1 dosya türünü açar</translation>
    </message>
    <message id="welcome.setup.allow">
        <source>Allow</source>
        <translation>İzin Ver</translation>
    </message>
    <message id="welcome.setup.checking">
        <source>Checking…</source>
        <translation>Denetleniyor…</translation>
    </message>
    <message id="welcome.setup.enable">
        <source>Turn on</source>
        <translation>Aç</translation>
    </message>
    <message id="welcome.setup.enabled">
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message id="welcome.setup.progress_fmt">
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message id="welcome.unready.subtitle">
        <source>Turn on the space-bar preview to look into files from Thunar.</source>
        <translation>Thunar'dan dosyalara göz atmak için boşluk tuşu önizlemesini açın.</translation>
    </message>
</context>
</TS>
