<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="quicklook.open">
        <source>Open in Brevix</source>
        <translation>Brevix'te Aç</translation>
    </message>
    <message id="quicklook.opening_file">
        <source>Opening %1 in Brevix</source>
        <translation>%1, Brevix'te açılıyor</translation>
    </message>
    <message id="quicklook.records_limit">
        <source>Showing the first records. Open the file in Brevix to see all of it.</source>
        <translation>İlk kayıtlar gösteriliyor. Tamamını görmek için dosyayı Brevix'te açın.</translation>
    </message>
    <message id="quicklook.table_limit">
        <source>Showing the first %1 rows and %2 columns. Open the file in Brevix to see all of it.</source>
        <translation>İlk %1 satır ve %2 sütun gösteriliyor. Tamamını görmek için dosyayı Brevix'te açın.</translation>
    </message>
    <message id="quicklook.log_limit">
        <source>Showing the start of the log. Open the file in Brevix to see all of it.</source>
        <translation>Günlüğün başı gösteriliyor. Tamamını görmek için dosyayı Brevix'te açın.</translation>
    </message>
    <message id="quicklook.source_limit">
        <source>Showing the start of the file. Open the file in Brevix to see all of it.</source>
        <translation>Dosyanın başı gösteriliyor. Tamamını görmek için dosyayı Brevix'te açın.</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>Kopyalandı</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>Metin kopyalanamadı.</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>Boş Tablo</translation>
    </message>
    <message id="quicklook.read_only">
        <source>Read-only preview</source>
        <translation>Salt okunur önizleme</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded size</source>
        <translation>Açılmış boyut</translation>
    </message>
    <message id="archive.compressed">
        <source>Compressed size</source>
        <translation>Sıkıştırılmış boyut</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous slide</source>
        <translation>Önceki slayt</translation>
    </message>
    <message id="presentation.next">
        <source>Next slide</source>
        <translation>Sonraki slayt</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as rich text</source>
        <translation>Zengin metin olarak kopyala</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message id="md.export.pdf">
        <source>Export as PDF…</source>
        <translation>PDF Olarak Dışa Aktar…</translation>
    </message>
    <message id="md.export.png">
        <source>Export as PNG…</source>
        <translation>PNG Olarak Dışa Aktar…</translation>
    </message>
    <message id="md.export.html">
        <source>Export as HTML…</source>
        <translation>HTML Olarak Dışa Aktar…</translation>
    </message>
    <message id="md.export.docx">
        <source>Export as Word document…</source>
        <translation>Word Belgesi Olarak Dışa Aktar…</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading appearance</source>
        <translation>Okuma görünümü</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message id="quicklook.open_editor">
        <source>Edit in Brevix</source>
        <translation>Brevix'te Düzenle</translation>
    </message>
    <message id="quicklook.opening_editor">
        <source>Opening the editor in Brevix</source>
        <translation>Düzenleyici Brevix'te açılıyor</translation>
    </message>
    <message id="quicklook.showing_save_panel">
        <source>Choose where to save in Brevix</source>
        <translation>Brevix'te kaydedilecek yeri seçin</translation>
    </message>
    <message id="quicklook.opening_browser">
        <source>Opening the link in the browser</source>
        <translation>Bağlantı tarayıcıda açılıyor</translation>
    </message>
    <message id="quicklook.markdown_basic">
        <source>Showing a basic rendering. Open the file in Brevix for the full view.</source>
        <translation>Temel bir görünüm gösteriliyor. Tam görünüm için dosyayı Brevix'te açın.</translation>
    </message>
    <message id="quicklook.load_failed">
        <source>Could not preview the file</source>
        <translation>Dosya önizlenemedi</translation>
    </message>
    <message id="quicklook.needs_app">
        <source>Open the file in Brevix for this.</source>
        <translation>Bunun için dosyayı Brevix'te açın.</translation>
    </message>
    <message id="quicklook.too_large">
        <source>This file is too large for Quick Look. Open it in Brevix to see all of it.</source>
        <translation>Bu dosya Quick Look için çok büyük. Tamamını görmek için Brevix'te açın.</translation>
    </message>
    <message id="structure.root">
        <source>Root</source>
        <translation>Kök</translation>
    </message>
</context>
</TS>
