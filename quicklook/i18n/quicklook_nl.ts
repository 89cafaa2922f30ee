<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="quicklook.open">
        <source>Open in Brevix</source>
        <translation>Openen in Brevix</translation>
    </message>
    <message id="quicklook.opening_file">
        <source>Opening %1 in Brevix</source>
        <translation>%1 openen in Brevix</translation>
    </message>
    <message id="quicklook.records_limit">
        <source>Showing the first records. Open the file in Brevix to see all of it.</source>
        <translation>De eerste records worden getoond. Open het bestand in Brevix om alles te zien.</translation>
    </message>
    <message id="quicklook.table_limit">
        <source>Showing the first %1 rows and %2 columns. Open the file in Brevix to see all of it.</source>
        <translation>De eerste %1 rijen en %2 kolommen worden getoond. Open het bestand in Brevix om alles te zien.</translation>
    </message>
    <message id="quicklook.log_limit">
        <source>Showing the start of the log. Open the file in Brevix to see all of it.</source>
        <translation>Het begin van het logboek wordt getoond. Open het bestand in Brevix om alles te zien.</translation>
    </message>
    <message id="quicklook.source_limit">
        <source>Showing the start of the file. Open the file in Brevix to see all of it.</source>
        <translation>Het begin van het bestand wordt getoond. Open het bestand in Brevix om alles te zien.</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>De tekst kon niet worden gekopieerd.</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>Lege tabel</translation>
    </message>
    <message id="quicklook.read_only">
        <source>Read-only preview</source>
        <translation>Alleen-lezenvoorbeeld</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded size</source>
        <translation>Uitgepakte grootte</translation>
    </message>
    <message id="archive.compressed">
        <source>Compressed size</source>
        <translation>Gecomprimeerde grootte</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous slide</source>
        <translation>Vorige dia</translation>
    </message>
    <message id="presentation.next">
        <source>Next slide</source>
        <translation>Volgende dia</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as rich text</source>
        <translation>Kopiëren als opgemaakte tekst</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message id="md.export.pdf">
        <source>Export as PDF…</source>
        <translation>Exporteren als PDF…</translation>
    </message>
    <message id="md.export.png">
        <source>Export as PNG…</source>
        <translation>Exporteren als PNG…</translation>
    </message>
    <message id="md.export.html">
        <source>Export as HTML…</source>
        <translation>Exporteren als HTML…</translation>
    </message>
    <message id="md.export.docx">
        <source>Export as Word document…</source>
        <translation>Exporteren als Word-document…</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading appearance</source>
        <translation>Leesweergave</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message id="quicklook.open_editor">
        <source>Edit in Brevix</source>
        <translation>Bewerken in Brevix</translation>
    </message>
    <message id="quicklook.opening_editor">
        <source>Opening the editor in Brevix</source>
        <translation>De editor openen in Brevix</translation>
    </message>
    <message id="quicklook.showing_save_panel">
        <source>Choose where to save in Brevix</source>
        <translation>Kies in Brevix waar je wilt opslaan</translation>
    </message>
    <message id="quicklook.opening_browser">
        <source>Opening the link in the browser</source>
        <translation>De koppeling openen in de browser</translation>
    </message>
    <message id="quicklook.markdown_basic">
        <source>Showing a basic rendering. Open the file in Brevix for the full view.</source>
        <translation>Een eenvoudige weergave wordt getoond. Open het bestand in Brevix voor de volledige weergave.</translation>
    </message>
    <message id="quicklook.load_failed">
        <source>Could not preview the file</source>
        <translation>Kan geen voorbeeld van het bestand tonen</translation>
    </message>
    <message id="quicklook.needs_app">
        <source>Open the file in Brevix for this.</source>
        <translation>Open het bestand hiervoor in Brevix.</translation>
    </message>
    <message id="quicklook.too_large">
        <source>This file is too large for Quick Look. Open it in Brevix to see all of it.</source>
        <translation>Dit bestand is te groot voor Quick Look. Open het in Brevix om alles te zien.</translation>
    </message>
    <message id="structure.root">
        <source>Root</source>
        <translation>Hoofdniveau</translation>
    </message>
</context>
</TS>
