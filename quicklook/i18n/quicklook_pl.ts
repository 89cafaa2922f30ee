<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="quicklook.open">
        <source>Open in Brevix</source>
        <translation>Otwórz w Brevix</translation>
    </message>
    <message id="quicklook.opening_file">
        <source>Opening %1 in Brevix</source>
        <translation>Otwieranie %1 w Brevix</translation>
    </message>
    <message id="quicklook.records_limit">
        <source>Showing the first records. Open the file in Brevix to see all of it.</source>
        <translation>Wyświetlane są pierwsze rekordy. Otwórz plik w Brevix, aby zobaczyć całość.</translation>
    </message>
    <message id="quicklook.table_limit">
        <source>Showing the first %1 rows and %2 columns. Open the file in Brevix to see all of it.</source>
        <translation>Wyświetlane są pierwsze wiersze (%1) i kolumny (%2). Otwórz plik w Brevix, aby zobaczyć całość.</translation>
    </message>
    <message id="quicklook.log_limit">
        <source>Showing the start of the log. Open the file in Brevix to see all of it.</source>
        <translation>Wyświetlany jest początek dziennika. Otwórz plik w Brevix, aby zobaczyć całość.</translation>
    </message>
    <message id="quicklook.source_limit">
        <source>Showing the start of the file. Open the file in Brevix to see all of it.</source>
        <translation>Wyświetlany jest początek pliku. Otwórz plik w Brevix, aby zobaczyć całość.</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>Nie można skopiować tekstu.</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>Pusta tabela</translation>
    </message>
    <message id="quicklook.read_only">
        <source>Read-only preview</source>
        <translation>Podgląd tylko do odczytu</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded size</source>
        <translation>Rozmiar po rozpakowaniu</translation>
    </message>
    <message id="archive.compressed">
        <source>Compressed size</source>
        <translation>Rozmiar po kompresji</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous slide</source>
        <translation>Poprzedni slajd</translation>
    </message>
    <message id="presentation.next">
        <source>Next slide</source>
        <translation>Następny slajd</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as rich text</source>
        <translation>Skopiuj jako tekst sformatowany</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message id="md.export.pdf">
        <source>Export as PDF…</source>
        <translation>Eksportuj jako PDF…</translation>
    </message>
    <message id="md.export.png">
        <source>Export as PNG…</source>
        <translation>Eksportuj jako PNG…</translation>
    </message>
    <message id="md.export.html">
        <source>Export as HTML…</source>
        <translation>Eksportuj jako HTML…</translation>
    </message>
    <message id="md.export.docx">
        <source>Export as Word document…</source>
        <translation>Eksportuj jako dokument Word…</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading appearance</source>
        <translation>Wygląd czytania</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message id="quicklook.open_editor">
        <source>Edit in Brevix</source>
        <translation>Edytuj w Brevix</translation>
    </message>
    <message id="quicklook.opening_editor">
        <source>Opening the editor in Brevix</source>
        <translation>Otwieranie edytora w Brevix</translation>
    </message>
    <message id="quicklook.showing_save_panel">
        <source>Choose where to save in Brevix</source>
        <translation>Wybierz miejsce zapisu w Brevix</translation>
    </message>
    <message id="quicklook.opening_browser">
        <source>Opening the link in the browser</source>
        <translation>Otwieranie odnośnika w przeglądarce</translation>
    </message>
    <message id="quicklook.markdown_basic">
        <source>Showing a basic rendering. Open the file in Brevix for the full view.</source>
        <translation>Wyświetlany jest podstawowy widok. Otwórz plik w Brevix, aby zobaczyć pełny widok.</translation>
    </message>
    <message id="quicklook.load_failed">
        <source>Could not preview the file</source>
        <translation>Nie można wyświetlić podglądu pliku</translation>
    </message>
    <message id="quicklook.needs_app">
        <source>Open the file in Brevix for this.</source>
        <translation>Aby to zrobić, otwórz plik w Brevix.</translation>
    </message>
    <message id="quicklook.too_large">
        <source>This file is too large for Quick Look. Open it in Brevix to see all of it.</source>
        <translation>Ten plik jest za duży dla Quick Look. Otwórz go w Brevix, aby zobaczyć całość.</translation>
    </message>
    <message id="structure.root">
        <source>Root</source>
        <translation>Korzeń</translation>
    </message>
</context>
</TS>
