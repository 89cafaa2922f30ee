<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="quicklook.open">
        <source>Open in Brevix</source>
        <translation>Apri in Brevix</translation>
    </message>
    <message id="quicklook.opening_file">
        <source>Opening %1 in Brevix</source>
        <translation>Apertura di %1 in Brevix</translation>
    </message>
    <message id="quicklook.records_limit">
        <source>Showing the first records. Open the file in Brevix to see all of it.</source>
        <translation>Vengono mostrati i primi record. Aprire il file in Brevix per vederlo tutto.</translation>
    </message>
    <message id="quicklook.table_limit">
        <source>Showing the first %1 rows and %2 columns. Open the file in Brevix to see all of it.</source>
        <translation>Vengono mostrate le prime %1 righe e %2 colonne. Aprire il file in Brevix per vederlo tutto.</translation>
    </message>
    <message id="quicklook.log_limit">
        <source>Showing the start of the log. Open the file in Brevix to see all of it.</source>
        <translation>Viene mostrato l'inizio del registro. Aprire il file in Brevix per vederlo tutto.</translation>
    </message>
    <message id="quicklook.source_limit">
        <source>Showing the start of the file. Open the file in Brevix to see all of it.</source>
        <translation>Viene mostrato l'inizio del file. Aprire il file in Brevix per vederlo tutto.</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>Impossibile copiare il testo.</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>Tabella vuota</translation>
    </message>
    <message id="quicklook.read_only">
        <source>Read-only preview</source>
        <translation>Anteprima in sola lettura</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded size</source>
        <translation>Dimensione decompressa</translation>
    </message>
    <message id="archive.compressed">
        <source>Compressed size</source>
        <translation>Dimensione compressa</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous slide</source>
        <translation>Diapositiva precedente</translation>
    </message>
    <message id="presentation.next">
        <source>Next slide</source>
        <translation>Diapositiva successiva</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as rich text</source>
        <translation>Copia come testo formattato</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message id="md.export.pdf">
        <source>Export as PDF…</source>
        <translation>Esporta come PDF…</translation>
    </message>
    <message id="md.export.png">
        <source>Export as PNG…</source>
        <translation>Esporta come PNG…</translation>
    </message>
    <message id="md.export.html">
        <source>Export as HTML…</source>
        <translation>Esporta come HTML…</translation>
    </message>
    <message id="md.export.docx">
        <source>Export as Word document…</source>
        <translation>Esporta come documento Word…</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading appearance</source>
        <translation>Aspetto di lettura</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="quicklook.open_editor">
        <source>Edit in Brevix</source>
        <translation>Modifica in Brevix</translation>
    </message>
    <message id="quicklook.opening_editor">
        <source>Opening the editor in Brevix</source>
        <translation>Apertura dell'editor in Brevix</translation>
    </message>
    <message id="quicklook.showing_save_panel">
        <source>Choose where to save in Brevix</source>
        <translation>Scegliere dove salvare in Brevix</translation>
    </message>
    <message id="quicklook.opening_browser">
        <source>Opening the link in the browser</source>
        <translation>Apertura del collegamento nel browser</translation>
    </message>
    <message id="quicklook.markdown_basic">
        <source>Showing a basic rendering. Open the file in Brevix for the full view.</source>
        <translation>Viene mostrata una resa semplificata. Aprire il file in Brevix per la vista completa.</translation>
    </message>
    <message id="quicklook.load_failed">
        <source>Could not preview the file</source>
        <translation>Impossibile mostrare l'anteprima del file</translation>
    </message>
    <message id="quicklook.needs_app">
        <source>Open the file in Brevix for this.</source>
        <translation>Aprire il file in Brevix per questa operazione.</translation>
    </message>
    <message id="quicklook.too_large">
        <source>This file is too large for Quick Look. Open it in Brevix to see all of it.</source>
        <translation>Questo file è troppo grande per Quick Look. Aprirlo in Brevix per vederlo tutto.</translation>
    </message>
    <message id="structure.root">
        <source>Root</source>
        <translation>Radice</translation>
    </message>
</context>
</TS>
