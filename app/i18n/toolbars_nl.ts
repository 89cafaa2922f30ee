<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.open_with">
        <source>Open With</source>
        <translation>Openen met</translation>
    </message>
    <message id="action.open_with_app">
        <source>Open with %1</source>
        <translation>Openen met %1</translation>
    </message>
    <message id="action.share">
        <source>Share</source>
        <translation>Delen</translation>
    </message>
    <message id="archive.all">
        <source>Extract All</source>
        <translation>Alles uitpakken</translation>
    </message>
    <message id="bundle.cancel_hash">
        <source>Stop Checksum</source>
        <translation>Controlesom stoppen</translation>
    </message>
    <message id="bundle.hash">
        <source>Checksum</source>
        <translation>Controlesom</translation>
    </message>
    <message id="editor.source">
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message id="env.add">
        <source>Add Entry</source>
        <translation>Item toevoegen</translation>
    </message>
    <message id="env.hide">
        <source>Hide Values</source>
        <translation>Waarden verbergen</translation>
    </message>
    <message id="env.show">
        <source>Show Values</source>
        <translation>Waarden tonen</translation>
    </message>
    <message id="file.no_apps">
        <source>No Applications</source>
        <translation>Geen toepassingen</translation>
    </message>
    <message id="find.filter">
        <source>Filter</source>
        <translation>Filteren</translation>
    </message>
    <message id="find.next">
        <source>Next Match</source>
        <translation>Volgende overeenkomst</translation>
    </message>
    <message id="find.previous">
        <source>Previous Match</source>
        <translation>Vorige overeenkomst</translation>
    </message>
    <message id="find.search">
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message id="folder.grid_mode">
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message id="folder.list_mode">
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message id="folder.readme">
        <source>Read Me</source>
        <translation>Leesmij</translation>
    </message>
    <message id="font.book">
        <source>Open in Font Manager</source>
        <translation>Openen in lettertypebeheer</translation>
    </message>
    <message id="font.install">
        <source>Install</source>
        <translation>Installeren</translation>
    </message>
    <message id="log.follow">
        <source>Follow End of Log</source>
        <translation>Einde van logboek volgen</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading Appearance</source>
        <translation>Leesweergave</translation>
    </message>
    <message id="pdf.appearance">
        <source>Reading Tint</source>
        <translation>Leestint</translation>
    </message>
    <message id="pdf.paper.green">
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message id="pdf.paper.night">
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message id="pdf.paper.sepia">
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message id="pdf.paper.swiss">
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message id="pdf.sidebar">
        <source>Sidebar</source>
        <translation>Zijbalk</translation>
    </message>
    <message id="pdf.translate">
        <source>Translate</source>
        <translation>Vertalen</translation>
    </message>
    <message id="presentation.next">
        <source>Next Slide</source>
        <translation>Volgende dia</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous Slide</source>
        <translation>Vorige dia</translation>
    </message>
    <message id="presentation.thumbnails">
        <source>Slide Thumbnails</source>
        <translation>Diaminiaturen</translation>
    </message>
    <message id="rich.copy">
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message id="rich.copy_rich_text">
        <source>Copy Rich Text</source>
        <translation>Opgemaakte tekst kopiëren</translation>
    </message>
    <message id="rich.copy_text">
        <source>Copy Text</source>
        <translation>Tekst kopiëren</translation>
    </message>
    <message id="rich.export">
        <source>Export PDF</source>
        <translation>PDF exporteren</translation>
    </message>
    <message id="share.copy_file">
        <source>Copy File</source>
        <translation>Bestand kopiëren</translation>
    </message>
    <message id="share.copy_path">
        <source>Copy Path</source>
        <translation>Pad kopiëren</translation>
    </message>
    <message id="share.email">
        <source>Send by E-mail</source>
        <translation>Verzenden per e-mail</translation>
    </message>
    <message id="sheet.export">
        <source>Export Sheet</source>
        <translation>Werkblad exporteren</translation>
    </message>
    <message id="structure.copy_formatted">
        <source>Copy Formatted JSON</source>
        <translation>Opgemaakte JSON kopiëren</translation>
    </message>
    <message id="structure.format">
        <source>Format</source>
        <translation>Opmaken</translation>
    </message>
    <message id="structure.minify">
        <source>Minify</source>
        <translation>Comprimeren</translation>
    </message>
    <message id="structure.raw">
        <source>Raw</source>
        <translation>Ruw</translation>
    </message>
    <message id="structure.tree">
        <source>Tree</source>
        <translation>Boom</translation>
    </message>
    <message id="table.add_row">
        <source>Add Row</source>
        <translation>Rij toevoegen</translation>
    </message>
    <message id="table.copy_json">
        <source>Copy as JSON</source>
        <translation>Kopiëren als JSON</translation>
    </message>
    <message id="table.copy_markdown">
        <source>Copy as Markdown</source>
        <translation>Kopiëren als Markdown</translation>
    </message>
    <message id="table.delete_row">
        <source>Delete Rows</source>
        <translation>Rijen verwijderen</translation>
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
        <translation>Passend zoomen</translation>
    </message>
    <message id="zoom.in">
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message id="zoom.out">
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message id="file.apps_finding">
        <source>Finding Applications…</source>
        <translation>Toepassingen zoeken…</translation>
    </message>
</context>
</TS>
