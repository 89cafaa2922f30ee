<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="quicklook.open">
        <source>Open in Brevix</source>
        <translation>Open in Brevix</translation>
    </message>
    <message id="quicklook.opening_file">
        <source>Opening %1 in Brevix</source>
        <translation>Opening %1 in Brevix</translation>
    </message>
    <message id="quicklook.records_limit">
        <source>Showing the first records. Open the file in Brevix to see all of it.</source>
        <translation>Showing the first records. Open the file in Brevix to see all of it.</translation>
    </message>
    <message id="quicklook.table_limit">
        <source>Showing the first %1 rows and %2 columns. Open the file in Brevix to see all of it.</source>
        <translation>Showing the first %1 rows and %2 columns. Open the file in Brevix to see all of it.</translation>
    </message>
    <message id="quicklook.log_limit">
        <source>Showing the start of the log. Open the file in Brevix to see all of it.</source>
        <translation>Showing the start of the log. Open the file in Brevix to see all of it.</translation>
    </message>
    <message id="quicklook.source_limit">
        <source>Showing the start of the file. Open the file in Brevix to see all of it.</source>
        <translation>Showing the start of the file. Open the file in Brevix to see all of it.</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>The text could not be copied.</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>Empty Table</translation>
    </message>
    <message id="quicklook.read_only">
        <source>Read-only preview</source>
        <translation>Read-only preview</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded size</source>
        <translation>Expanded size</translation>
    </message>
    <message id="archive.compressed">
        <source>Compressed size</source>
        <translation>Compressed size</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous slide</source>
        <translation>Previous slide</translation>
    </message>
    <message id="presentation.next">
        <source>Next slide</source>
        <translation>Next slide</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as rich text</source>
        <translation>Copy as rich text</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message id="md.export.pdf">
        <source>Export as PDF…</source>
        <translation>Export as PDF…</translation>
    </message>
    <message id="md.export.png">
        <source>Export as PNG…</source>
        <translation>Export as PNG…</translation>
    </message>
    <message id="md.export.html">
        <source>Export as HTML…</source>
        <translation>Export as HTML…</translation>
    </message>
    <message id="md.export.docx">
        <source>Export as Word document…</source>
        <translation>Export as Word document…</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading appearance</source>
        <translation>Reading appearance</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="quicklook.open_editor">
        <source>Edit in Brevix</source>
        <translation>Edit in Brevix</translation>
    </message>
    <message id="quicklook.opening_editor">
        <source>Opening the editor in Brevix</source>
        <translation>Opening the editor in Brevix</translation>
    </message>
    <message id="quicklook.showing_save_panel">
        <source>Choose where to save in Brevix</source>
        <translation>Choose where to save in Brevix</translation>
    </message>
    <message id="quicklook.opening_browser">
        <source>Opening the link in the browser</source>
        <translation>Opening the link in the browser</translation>
    </message>
    <message id="quicklook.markdown_basic">
        <source>Showing a basic rendering. Open the file in Brevix for the full view.</source>
        <translation>Showing a basic rendering. Open the file in Brevix for the full view.</translation>
    </message>
    <message id="quicklook.load_failed">
        <source>Could not preview the file</source>
        <translation>Could not preview the file</translation>
    </message>
    <message id="quicklook.needs_app">
        <source>Open the file in Brevix for this.</source>
        <translation>Open the file in Brevix for this.</translation>
    </message>
    <message id="quicklook.too_large">
        <source>This file is too large for Quick Look. Open it in Brevix to see all of it.</source>
        <translation>This file is too large for Quick Look. Open it in Brevix to see all of it.</translation>
    </message>
    <message id="structure.root">
        <source>Root</source>
        <translation>Root</translation>
    </message>
</context>
</TS>
