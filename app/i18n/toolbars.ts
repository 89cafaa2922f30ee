<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="action.open_with">
        <source>Open With</source>
        <translation>Open With</translation>
    </message>
    <message id="action.open_with_app">
        <source>Open with %1</source>
        <translation>Open with %1</translation>
    </message>
    <message id="action.share">
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message id="archive.all">
        <source>Extract All</source>
        <translation>Extract All</translation>
    </message>
    <message id="bundle.cancel_hash">
        <source>Stop Checksum</source>
        <translation>Stop Checksum</translation>
    </message>
    <message id="bundle.hash">
        <source>Checksum</source>
        <translation>Checksum</translation>
    </message>
    <message id="editor.source">
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message id="env.add">
        <source>Add Entry</source>
        <translation>Add Entry</translation>
    </message>
    <message id="env.hide">
        <source>Hide Values</source>
        <translation>Hide Values</translation>
    </message>
    <message id="env.show">
        <source>Show Values</source>
        <translation>Show Values</translation>
    </message>
    <message id="file.apps_finding">
        <source>Finding Applications…</source>
        <translation>Finding Applications…</translation>
    </message>
    <message id="file.no_apps">
        <source>No Applications</source>
        <translation>No Applications</translation>
    </message>
    <message id="find.filter">
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message id="find.next">
        <source>Next Match</source>
        <translation>Next Match</translation>
    </message>
    <message id="find.previous">
        <source>Previous Match</source>
        <translation>Previous Match</translation>
    </message>
    <message id="find.search">
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message id="folder.grid_mode">
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message id="folder.list_mode">
        <source>List</source>
        <translation>List</translation>
    </message>
    <message id="folder.readme">
        <source>Read Me</source>
        <translation>Read Me</translation>
    </message>
    <message id="font.book">
        <source>Open in Font Manager</source>
        <translation>Open in Font Manager</translation>
    </message>
    <message id="font.install">
        <source>Install</source>
        <translation>Install</translation>
    </message>
    <message id="log.follow">
        <source>Follow End of Log</source>
        <translation>Follow End of Log</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading Appearance</source>
        <translation>Reading Appearance</translation>
    </message>
    <message id="pdf.appearance">
        <source>Reading Tint</source>
        <translation>Reading Tint</translation>
    </message>
    <message id="pdf.paper.green">
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message id="pdf.paper.night">
        <source>Night</source>
        <translation>Night</translation>
    </message>
    <message id="pdf.paper.sepia">
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message id="pdf.paper.swiss">
        <source>White</source>
        <translation>White</translation>
    </message>
    <message id="pdf.sidebar">
        <source>Sidebar</source>
        <translation>Sidebar</translation>
    </message>
    <message id="pdf.translate">
        <source>Translate</source>
        <translation>Translate</translation>
    </message>
    <message id="presentation.next">
        <source>Next Slide</source>
        <translation>Next Slide</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous Slide</source>
        <translation>Previous Slide</translation>
    </message>
    <message id="presentation.thumbnails">
        <source>Slide Thumbnails</source>
        <translation>Slide Thumbnails</translation>
    </message>
    <message id="rich.copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="rich.copy_rich_text">
        <source>Copy Rich Text</source>
        <translation>Copy Rich Text</translation>
    </message>
    <message id="rich.copy_text">
        <source>Copy Text</source>
        <translation>Copy Text</translation>
    </message>
    <message id="rich.export">
        <source>Export PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message id="share.copy_file">
        <source>Copy File</source>
        <translation>Copy File</translation>
    </message>
    <message id="share.copy_path">
        <source>Copy Path</source>
        <translation>Copy Path</translation>
    </message>
    <message id="share.email">
        <source>Send by E-mail</source>
        <translation>Send by E-mail</translation>
    </message>
    <message id="sheet.export">
        <source>Export Sheet</source>
        <translation>Export Sheet</translation>
    </message>
    <message id="structure.copy_formatted">
        <source>Copy Formatted JSON</source>
        <translation>Copy Formatted JSON</translation>
    </message>
    <message id="structure.format">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="structure.minify">
        <source>Minify</source>
        <translation>Minify</translation>
    </message>
    <message id="structure.raw">
        <source>Raw</source>
        <translation>Raw</translation>
    </message>
    <message id="structure.tree">
        <source>Tree</source>
        <translation>Tree</translation>
    </message>
    <message id="table.add_row">
        <source>Add Row</source>
        <translation>Add Row</translation>
    </message>
    <message id="table.copy_json">
        <source>Copy as JSON</source>
        <translation>Copy as JSON</translation>
    </message>
    <message id="table.copy_markdown">
        <source>Copy as Markdown</source>
        <translation>Copy as Markdown</translation>
    </message>
    <message id="table.delete_row">
        <source>Delete Rows</source>
        <translation>Delete Rows</translation>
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
        <translation>Zoom to Fit</translation>
    </message>
    <message id="zoom.in">
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message id="zoom.out">
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
</context>
</TS>
