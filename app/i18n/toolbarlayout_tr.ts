<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="%@ · %lldpx">
        <source>%1 · %2px</source>
        <translation>%1 · %2px</translation>
    </message>
    <message id="action.open_in_browser">
        <source>Open in Browser</source>
        <translation>Tarayıcıda Aç</translation>
    </message>
    <message id="action.reload">
        <source>Reload</source>
        <translation>Yeniden Yükle</translation>
    </message>
    <message id="audio.bit_rate">
        <source>Bit Rate</source>
        <translation>Bit Hızı</translation>
    </message>
    <message id="audio.channels">
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message id="audio.export.title">
        <source>Export Audio</source>
        <translation>Sesi Dışa Aktar</translation>
    </message>
    <message id="audio.format">
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message id="audio.info">
        <source>Audio Info</source>
        <translation>Ses Bilgisi</translation>
    </message>
    <message id="audio.sample_rate">
        <source>Sample Rate</source>
        <translation>Örnekleme Hızı</translation>
    </message>
    <message id="file.copy_path">
        <source>Copy Path</source>
        <translation>Yolu Kopyala</translation>
    </message>
    <message id="file.more">
        <source>More</source>
        <translation>Daha Fazla</translation>
    </message>
    <message id="html.copy_png">
        <source>Copy as PNG</source>
        <translation>PNG Olarak Kopyala</translation>
    </message>
    <message id="html.copy_source">
        <source>Copy Source</source>
        <translation>Kaynağı Kopyala</translation>
    </message>
    <message id="html.export">
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message id="html.save_png">
        <source>Save as PNG…</source>
        <translation>PNG Olarak Kaydet…</translation>
    </message>
    <message id="html.source">
        <source>Show Source</source>
        <translation>Kaynağı Göster</translation>
    </message>
    <message id="html.viewport">
        <source>Viewport</source>
        <translation>Görüntü Alanı</translation>
    </message>
    <message id="image.action.copy_png_plain">
        <source>Copy as PNG</source>
        <translation>PNG Olarak Kopyala</translation>
    </message>
    <message id="image.action.cutout">
        <source>Cut Out Subject</source>
        <translation>Özneyi Kes</translation>
    </message>
    <message id="image.action.cutout_short">
        <source>Cut Out</source>
        <translation>Kes</translation>
    </message>
    <message id="image.action.filmstrip_hide">
        <source>Hide Filmstrip</source>
        <translation>Film Şeridini Gizle</translation>
    </message>
    <message id="image.action.filmstrip_show">
        <source>Show Filmstrip</source>
        <translation>Film Şeridini Göster</translation>
    </message>
    <message id="image.action.ocr">
        <source>Recognize Text</source>
        <translation>Metni Tanı</translation>
    </message>
    <message id="image.action.ocr_short">
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message id="image.action.original">
        <source>Original</source>
        <translation>Özgün</translation>
    </message>
    <message id="image.backdrop.adaptive">
        <source>Adaptive</source>
        <translation>Uyarlanır</translation>
    </message>
    <message id="image.backdrop.checkerboard">
        <source>Checkerboard</source>
        <translation>Dama Tahtası</translation>
    </message>
    <message id="image.backdrop.dark">
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message id="image.backdrop.light">
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message id="image.backdrop.title">
        <source>Backdrop</source>
        <translation>Arka Plan</translation>
    </message>
    <message id="image.translate.action">
        <source>Translate</source>
        <translation>Çevir</translation>
    </message>
    <message id="image.translate.title">
        <source>Translate Image</source>
        <translation>Görüntüyü Çevir</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as Rich Text</source>
        <translation>Zengin Metin Olarak Kopyala</translation>
    </message>
    <message id="md.export.docx">
        <source>Word Document</source>
        <translation>Word Belgesi</translation>
    </message>
    <message id="md.export.html">
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message id="md.export.pdf">
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message id="md.export.png">
        <source>PNG Image</source>
        <translation>PNG Görüntüsü</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message id="media.duration">
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message id="media.export.full_duration">
        <source>Full length</source>
        <translation>Tam uzunluk</translation>
    </message>
    <message id="media.export.save">
        <source>Save…</source>
        <translation>Kaydet…</translation>
    </message>
    <message id="media.mute">
        <source>Mute</source>
        <translation>Sesi Kapat</translation>
    </message>
    <message id="media.speed">
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message id="media.unmute">
        <source>Unmute</source>
        <translation>Sesi Aç</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message id="mode.preview">
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message id="quickglim.open_window">
        <source>Open in Window</source>
        <translation>Pencerede Aç</translation>
    </message>
    <message id="video.edit.strip_audio">
        <source>Remove audio track</source>
        <translation>Ses parçasını kaldır</translation>
    </message>
    <message id="video.export.title">
        <source>Export Clip</source>
        <translation>Klibi Dışa Aktar</translation>
    </message>
    <message id="video.export_clip">
        <source>Export Clip…</source>
        <translation>Klibi Dışa Aktar…</translation>
    </message>
    <message id="video.frame">
        <source>Frame</source>
        <translation>Kare</translation>
    </message>
    <message id="video.frame.annotate">
        <source>Annotate Frame</source>
        <translation>Kareye Not Ekle</translation>
    </message>
    <message id="video.frame.copy">
        <source>Copy Frame</source>
        <translation>Kareyi Kopyala</translation>
    </message>
    <message id="video.frame.save">
        <source>Save Frame…</source>
        <translation>Kareyi Kaydet…</translation>
    </message>
</context>
</TS>
