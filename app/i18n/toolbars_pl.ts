<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.open_with">
        <source>Open With</source>
        <translation>Otwórz za pomocą</translation>
    </message>
    <message id="action.open_with_app">
        <source>Open with %1</source>
        <translation>Otwórz za pomocą %1</translation>
    </message>
    <message id="action.share">
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message id="archive.all">
        <source>Extract All</source>
        <translation>Rozpakuj wszystko</translation>
    </message>
    <message id="bundle.cancel_hash">
        <source>Stop Checksum</source>
        <translation>Zatrzymaj sumę kontrolną</translation>
    </message>
    <message id="bundle.hash">
        <source>Checksum</source>
        <translation>Suma kontrolna</translation>
    </message>
    <message id="editor.source">
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message id="env.add">
        <source>Add Entry</source>
        <translation>Dodaj wpis</translation>
    </message>
    <message id="env.hide">
        <source>Hide Values</source>
        <translation>Ukryj wartości</translation>
    </message>
    <message id="env.show">
        <source>Show Values</source>
        <translation>Pokaż wartości</translation>
    </message>
    <message id="file.no_apps">
        <source>No Applications</source>
        <translation>Brak aplikacji</translation>
    </message>
    <message id="find.filter">
        <source>Filter</source>
        <translation>Filtruj</translation>
    </message>
    <message id="find.next">
        <source>Next Match</source>
        <translation>Następne trafienie</translation>
    </message>
    <message id="find.previous">
        <source>Previous Match</source>
        <translation>Poprzednie trafienie</translation>
    </message>
    <message id="find.search">
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message id="folder.grid_mode">
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message id="folder.list_mode">
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message id="folder.readme">
        <source>Read Me</source>
        <translation>Przeczytaj mnie</translation>
    </message>
    <message id="font.book">
        <source>Open in Font Manager</source>
        <translation>Otwórz w menedżerze czcionek</translation>
    </message>
    <message id="font.install">
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message id="log.follow">
        <source>Follow End of Log</source>
        <translation>Śledź koniec dziennika</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading Appearance</source>
        <translation>Wygląd czytania</translation>
    </message>
    <message id="pdf.appearance">
        <source>Reading Tint</source>
        <translation>Odcień do czytania</translation>
    </message>
    <message id="pdf.paper.green">
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message id="pdf.paper.night">
        <source>Night</source>
        <translation>Noc</translation>
    </message>
    <message id="pdf.paper.sepia">
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message id="pdf.paper.swiss">
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message id="pdf.sidebar">
        <source>Sidebar</source>
        <translation>Panel boczny</translation>
    </message>
    <message id="pdf.translate">
        <source>Translate</source>
        <translation>Przetłumacz</translation>
    </message>
    <message id="presentation.next">
        <source>Next Slide</source>
        <translation>Następny slajd</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous Slide</source>
        <translation>Poprzedni slajd</translation>
    </message>
    <message id="presentation.thumbnails">
        <source>Slide Thumbnails</source>
        <translation>Miniatury slajdów</translation>
    </message>
    <message id="rich.copy">
        <source>Copy</source>
        <translation>Skopiuj</translation>
    </message>
    <message id="rich.copy_rich_text">
        <source>Copy Rich Text</source>
        <translation>Skopiuj tekst sformatowany</translation>
    </message>
    <message id="rich.copy_text">
        <source>Copy Text</source>
        <translation>Skopiuj tekst</translation>
    </message>
    <message id="rich.export">
        <source>Export PDF</source>
        <translation>Eksportuj PDF</translation>
    </message>
    <message id="share.copy_file">
        <source>Copy File</source>
        <translation>Skopiuj plik</translation>
    </message>
    <message id="share.copy_path">
        <source>Copy Path</source>
        <translation>Skopiuj ścieżkę</translation>
    </message>
    <message id="share.email">
        <source>Send by E-mail</source>
        <translation>Wyślij e-mailem</translation>
    </message>
    <message id="sheet.export">
        <source>Export Sheet</source>
        <translation>Eksportuj arkusz</translation>
    </message>
    <message id="structure.copy_formatted">
        <source>Copy Formatted JSON</source>
        <translation>Skopiuj sformatowany JSON</translation>
    </message>
    <message id="structure.format">
        <source>Format</source>
        <translation>Formatuj</translation>
    </message>
    <message id="structure.minify">
        <source>Minify</source>
        <translation>Minifikuj</translation>
    </message>
    <message id="structure.raw">
        <source>Raw</source>
        <translation>Surowy</translation>
    </message>
    <message id="structure.tree">
        <source>Tree</source>
        <translation>Drzewo</translation>
    </message>
    <message id="table.add_row">
        <source>Add Row</source>
        <translation>Dodaj wiersz</translation>
    </message>
    <message id="table.copy_json">
        <source>Copy as JSON</source>
        <translation>Skopiuj jako JSON</translation>
    </message>
    <message id="table.copy_markdown">
        <source>Copy as Markdown</source>
        <translation>Skopiuj jako Markdown</translation>
    </message>
    <message id="table.delete_row">
        <source>Delete Rows</source>
        <translation>Usuń wiersze</translation>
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
        <translation>Dopasuj do okna</translation>
    </message>
    <message id="zoom.in">
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message id="zoom.out">
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message id="file.apps_finding">
        <source>Finding Applications…</source>
        <translation>Wyszukiwanie aplikacji…</translation>
    </message>
</context>
</TS>
