<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="quicklook.open">
        <source>Open in Brevix</source>
        <translation>In Brevix öffnen</translation>
    </message>
    <message id="quicklook.opening_file">
        <source>Opening %1 in Brevix</source>
        <translation>%1 wird in Brevix geöffnet</translation>
    </message>
    <message id="quicklook.records_limit">
        <source>Showing the first records. Open the file in Brevix to see all of it.</source>
        <translation>Es werden die ersten Datensätze angezeigt. Öffnen Sie die Datei in Brevix, um alles zu sehen.</translation>
    </message>
    <message id="quicklook.table_limit">
        <source>Showing the first %1 rows and %2 columns. Open the file in Brevix to see all of it.</source>
        <translation>Es werden die ersten %1 Zeilen und %2 Spalten angezeigt. Öffnen Sie die Datei in Brevix, um alles zu sehen.</translation>
    </message>
    <message id="quicklook.log_limit">
        <source>Showing the start of the log. Open the file in Brevix to see all of it.</source>
        <translation>Es wird der Anfang des Protokolls angezeigt. Öffnen Sie die Datei in Brevix, um alles zu sehen.</translation>
    </message>
    <message id="quicklook.source_limit">
        <source>Showing the start of the file. Open the file in Brevix to see all of it.</source>
        <translation>Es wird der Anfang der Datei angezeigt. Öffnen Sie die Datei in Brevix, um alles zu sehen.</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>Der Text konnte nicht kopiert werden.</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>Leere Tabelle</translation>
    </message>
    <message id="quicklook.read_only">
        <source>Read-only preview</source>
        <translation>Schreibgeschützte Vorschau</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded size</source>
        <translation>Entpackte Größe</translation>
    </message>
    <message id="archive.compressed">
        <source>Compressed size</source>
        <translation>Komprimierte Größe</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous slide</source>
        <translation>Vorherige Folie</translation>
    </message>
    <message id="presentation.next">
        <source>Next slide</source>
        <translation>Nächste Folie</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as rich text</source>
        <translation>Als formatierten Text kopieren</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message id="md.export.pdf">
        <source>Export as PDF…</source>
        <translation>Als PDF exportieren …</translation>
    </message>
    <message id="md.export.png">
        <source>Export as PNG…</source>
        <translation>Als PNG exportieren …</translation>
    </message>
    <message id="md.export.html">
        <source>Export as HTML…</source>
        <translation>Als HTML exportieren …</translation>
    </message>
    <message id="md.export.docx">
        <source>Export as Word document…</source>
        <translation>Als Word-Dokument exportieren …</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading appearance</source>
        <translation>Lesedarstellung</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="quicklook.open_editor">
        <source>Edit in Brevix</source>
        <translation>In Brevix bearbeiten</translation>
    </message>
    <message id="quicklook.opening_editor">
        <source>Opening the editor in Brevix</source>
        <translation>Editor wird in Brevix geöffnet</translation>
    </message>
    <message id="quicklook.showing_save_panel">
        <source>Choose where to save in Brevix</source>
        <translation>Speicherort in Brevix wählen</translation>
    </message>
    <message id="quicklook.opening_browser">
        <source>Opening the link in the browser</source>
        <translation>Link wird im Browser geöffnet</translation>
    </message>
    <message id="quicklook.markdown_basic">
        <source>Showing a basic rendering. Open the file in Brevix for the full view.</source>
        <translation>Es wird eine einfache Darstellung angezeigt. Öffnen Sie die Datei in Brevix für die vollständige Ansicht.</translation>
    </message>
    <message id="quicklook.load_failed">
        <source>Could not preview the file</source>
        <translation>Vorschau der Datei nicht möglich</translation>
    </message>
    <message id="quicklook.needs_app">
        <source>Open the file in Brevix for this.</source>
        <translation>Öffnen Sie dafür die Datei in Brevix.</translation>
    </message>
    <message id="quicklook.too_large">
        <source>This file is too large for Quick Look. Open it in Brevix to see all of it.</source>
        <translation>Diese Datei ist zu groß für Quick Look. Öffnen Sie sie in Brevix, um alles zu sehen.</translation>
    </message>
    <message id="structure.root">
        <source>Root</source>
        <translation>Wurzel</translation>
    </message>
</context>
</TS>
