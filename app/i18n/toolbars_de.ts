<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.open_with">
        <source>Open With</source>
        <translation>Öffnen mit</translation>
    </message>
    <message id="action.open_with_app">
        <source>Open with %1</source>
        <translation>Mit %1 öffnen</translation>
    </message>
    <message id="action.share">
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message id="archive.all">
        <source>Extract All</source>
        <translation>Alles entpacken</translation>
    </message>
    <message id="bundle.cancel_hash">
        <source>Stop Checksum</source>
        <translation>Prüfsumme abbrechen</translation>
    </message>
    <message id="bundle.hash">
        <source>Checksum</source>
        <translation>Prüfsumme</translation>
    </message>
    <message id="editor.source">
        <source>Source</source>
        <translation>Quelltext</translation>
    </message>
    <message id="env.add">
        <source>Add Entry</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message id="env.hide">
        <source>Hide Values</source>
        <translation>Werte ausblenden</translation>
    </message>
    <message id="env.show">
        <source>Show Values</source>
        <translation>Werte anzeigen</translation>
    </message>
    <message id="file.no_apps">
        <source>No Applications</source>
        <translation>Keine Anwendungen</translation>
    </message>
    <message id="find.filter">
        <source>Filter</source>
        <translation>Filtern</translation>
    </message>
    <message id="find.next">
        <source>Next Match</source>
        <translation>Nächster Treffer</translation>
    </message>
    <message id="find.previous">
        <source>Previous Match</source>
        <translation>Vorheriger Treffer</translation>
    </message>
    <message id="find.search">
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message id="folder.grid_mode">
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message id="folder.list_mode">
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message id="folder.readme">
        <source>Read Me</source>
        <translation>Lies mich</translation>
    </message>
    <message id="font.book">
        <source>Open in Font Manager</source>
        <translation>In Schriftverwaltung öffnen</translation>
    </message>
    <message id="font.install">
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message id="log.follow">
        <source>Follow End of Log</source>
        <translation>Ende des Protokolls folgen</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading Appearance</source>
        <translation>Lesedarstellung</translation>
    </message>
    <message id="pdf.appearance">
        <source>Reading Tint</source>
        <translation>Lesetönung</translation>
    </message>
    <message id="pdf.paper.green">
        <source>Green</source>
        <translation>Grün</translation>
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
        <translation>Weiß</translation>
    </message>
    <message id="pdf.sidebar">
        <source>Sidebar</source>
        <translation>Seitenleiste</translation>
    </message>
    <message id="pdf.translate">
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message id="presentation.next">
        <source>Next Slide</source>
        <translation>Nächste Folie</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous Slide</source>
        <translation>Vorherige Folie</translation>
    </message>
    <message id="presentation.thumbnails">
        <source>Slide Thumbnails</source>
        <translation>Folienminiaturen</translation>
    </message>
    <message id="rich.copy">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="rich.copy_rich_text">
        <source>Copy Rich Text</source>
        <translation>Formatierten Text kopieren</translation>
    </message>
    <message id="rich.copy_text">
        <source>Copy Text</source>
        <translation>Text kopieren</translation>
    </message>
    <message id="rich.export">
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message id="share.copy_file">
        <source>Copy File</source>
        <translation>Datei kopieren</translation>
    </message>
    <message id="share.copy_path">
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message id="share.email">
        <source>Send by E-mail</source>
        <translation>Per E-Mail senden</translation>
    </message>
    <message id="sheet.export">
        <source>Export Sheet</source>
        <translation>Tabelle exportieren</translation>
    </message>
    <message id="structure.copy_formatted">
        <source>Copy Formatted JSON</source>
        <translation>Formatiertes JSON kopieren</translation>
    </message>
    <message id="structure.format">
        <source>Format</source>
        <translation>Formatieren</translation>
    </message>
    <message id="structure.minify">
        <source>Minify</source>
        <translation>Komprimieren</translation>
    </message>
    <message id="structure.raw">
        <source>Raw</source>
        <translation>Roh</translation>
    </message>
    <message id="structure.tree">
        <source>Tree</source>
        <translation>Baum</translation>
    </message>
    <message id="table.add_row">
        <source>Add Row</source>
        <translation>Zeile hinzufügen</translation>
    </message>
    <message id="table.copy_json">
        <source>Copy as JSON</source>
        <translation>Als JSON kopieren</translation>
    </message>
    <message id="table.copy_markdown">
        <source>Copy as Markdown</source>
        <translation>Als Markdown kopieren</translation>
    </message>
    <message id="table.delete_row">
        <source>Delete Rows</source>
        <translation>Zeilen löschen</translation>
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
        <translation>Einpassen</translation>
    </message>
    <message id="zoom.in">
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message id="zoom.out">
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message id="file.apps_finding">
        <source>Finding Applications…</source>
        <translation>Anwendungen werden gesucht…</translation>
    </message>
</context>
</TS>
