<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.open_with">
        <source>Open With</source>
        <translation>Birlikte Aç</translation>
    </message>
    <message id="action.open_with_app">
        <source>Open with %1</source>
        <translation>%1 ile Aç</translation>
    </message>
    <message id="action.share">
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
    <message id="archive.all">
        <source>Extract All</source>
        <translation>Tümünü Çıkar</translation>
    </message>
    <message id="bundle.cancel_hash">
        <source>Stop Checksum</source>
        <translation>Sağlamayı Durdur</translation>
    </message>
    <message id="bundle.hash">
        <source>Checksum</source>
        <translation>Sağlama Toplamı</translation>
    </message>
    <message id="editor.source">
        <source>Source</source>
        <translation>Kaynak</translation>
    </message>
    <message id="env.add">
        <source>Add Entry</source>
        <translation>Girdi Ekle</translation>
    </message>
    <message id="env.hide">
        <source>Hide Values</source>
        <translation>Değerleri Gizle</translation>
    </message>
    <message id="env.show">
        <source>Show Values</source>
        <translation>Değerleri Göster</translation>
    </message>
    <message id="file.no_apps">
        <source>No Applications</source>
        <translation>Uygulama Yok</translation>
    </message>
    <message id="find.filter">
        <source>Filter</source>
        <translation>Süz</translation>
    </message>
    <message id="find.next">
        <source>Next Match</source>
        <translation>Sonraki Eşleşme</translation>
    </message>
    <message id="find.previous">
        <source>Previous Match</source>
        <translation>Önceki Eşleşme</translation>
    </message>
    <message id="find.search">
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message id="folder.grid_mode">
        <source>Grid</source>
        <translation>Izgara</translation>
    </message>
    <message id="folder.list_mode">
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message id="folder.readme">
        <source>Read Me</source>
        <translation>Beni Oku</translation>
    </message>
    <message id="font.book">
        <source>Open in Font Manager</source>
        <translation>Yazı Tipi Yöneticisinde Aç</translation>
    </message>
    <message id="font.install">
        <source>Install</source>
        <translation>Kur</translation>
    </message>
    <message id="log.follow">
        <source>Follow End of Log</source>
        <translation>Günlüğün Sonunu İzle</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading Appearance</source>
        <translation>Okuma Görünümü</translation>
    </message>
    <message id="pdf.appearance">
        <source>Reading Tint</source>
        <translation>Okuma Tonu</translation>
    </message>
    <message id="pdf.paper.green">
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message id="pdf.paper.night">
        <source>Night</source>
        <translation>Gece</translation>
    </message>
    <message id="pdf.paper.sepia">
        <source>Sepia</source>
        <translation>Sepya</translation>
    </message>
    <message id="pdf.paper.swiss">
        <source>White</source>
        <translation>Beyaz</translation>
    </message>
    <message id="pdf.sidebar">
        <source>Sidebar</source>
        <translation>Kenar Çubuğu</translation>
    </message>
    <message id="pdf.translate">
        <source>Translate</source>
        <translation>Çevir</translation>
    </message>
    <message id="presentation.next">
        <source>Next Slide</source>
        <translation>Sonraki Slayt</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous Slide</source>
        <translation>Önceki Slayt</translation>
    </message>
    <message id="presentation.thumbnails">
        <source>Slide Thumbnails</source>
        <translation>Slayt Küçük Resimleri</translation>
    </message>
    <message id="rich.copy">
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message id="rich.copy_rich_text">
        <source>Copy Rich Text</source>
        <translation>Zengin Metni Kopyala</translation>
    </message>
    <message id="rich.copy_text">
        <source>Copy Text</source>
        <translation>Metni Kopyala</translation>
    </message>
    <message id="rich.export">
        <source>Export PDF</source>
        <translation>PDF Olarak Dışa Aktar</translation>
    </message>
    <message id="share.copy_file">
        <source>Copy File</source>
        <translation>Dosyayı Kopyala</translation>
    </message>
    <message id="share.copy_path">
        <source>Copy Path</source>
        <translation>Yolu Kopyala</translation>
    </message>
    <message id="share.email">
        <source>Send by E-mail</source>
        <translation>E-postayla Gönder</translation>
    </message>
    <message id="sheet.export">
        <source>Export Sheet</source>
        <translation>Sayfayı Dışa Aktar</translation>
    </message>
    <message id="structure.copy_formatted">
        <source>Copy Formatted JSON</source>
        <translation>Biçimli JSON Kopyala</translation>
    </message>
    <message id="structure.format">
        <source>Format</source>
        <translation>Biçimlendir</translation>
    </message>
    <message id="structure.minify">
        <source>Minify</source>
        <translation>Küçült</translation>
    </message>
    <message id="structure.raw">
        <source>Raw</source>
        <translation>Ham</translation>
    </message>
    <message id="structure.tree">
        <source>Tree</source>
        <translation>Ağaç</translation>
    </message>
    <message id="table.add_row">
        <source>Add Row</source>
        <translation>Satır Ekle</translation>
    </message>
    <message id="table.copy_json">
        <source>Copy as JSON</source>
        <translation>JSON Olarak Kopyala</translation>
    </message>
    <message id="table.copy_markdown">
        <source>Copy as Markdown</source>
        <translation>Markdown Olarak Kopyala</translation>
    </message>
    <message id="table.delete_row">
        <source>Delete Rows</source>
        <translation>Satırları Sil</translation>
    </message>
    <message id="table.json">
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message id="table.markdown">
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message id="zoom.fit">
        <source>Zoom to Fit</source>
        <translation>Sığdır</translation>
    </message>
    <message id="zoom.in">
        <source>Zoom In</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message id="zoom.out">
        <source>Zoom Out</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message id="file.apps_finding">
        <source>Finding Applications…</source>
        <translation>Uygulamalar Aranıyor…</translation>
    </message>
</context>
</TS>
