<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.open_with">
        <source>Open With</source>
        <translation>Apri con</translation>
    </message>
    <message id="action.open_with_app">
        <source>Open with %1</source>
        <translation>Apri con %1</translation>
    </message>
    <message id="action.share">
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message id="archive.all">
        <source>Extract All</source>
        <translation>Estrai tutto</translation>
    </message>
    <message id="bundle.cancel_hash">
        <source>Stop Checksum</source>
        <translation>Interrompi checksum</translation>
    </message>
    <message id="bundle.hash">
        <source>Checksum</source>
        <translation>Checksum</translation>
    </message>
    <message id="editor.source">
        <source>Source</source>
        <translation>Sorgente</translation>
    </message>
    <message id="env.add">
        <source>Add Entry</source>
        <translation>Aggiungi voce</translation>
    </message>
    <message id="env.hide">
        <source>Hide Values</source>
        <translation>Nascondi valori</translation>
    </message>
    <message id="env.show">
        <source>Show Values</source>
        <translation>Mostra valori</translation>
    </message>
    <message id="file.no_apps">
        <source>No Applications</source>
        <translation>Nessuna applicazione</translation>
    </message>
    <message id="find.filter">
        <source>Filter</source>
        <translation>Filtra</translation>
    </message>
    <message id="find.next">
        <source>Next Match</source>
        <translation>Corrispondenza successiva</translation>
    </message>
    <message id="find.previous">
        <source>Previous Match</source>
        <translation>Corrispondenza precedente</translation>
    </message>
    <message id="find.search">
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message id="folder.grid_mode">
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message id="folder.list_mode">
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message id="folder.readme">
        <source>Read Me</source>
        <translation>Leggimi</translation>
    </message>
    <message id="font.book">
        <source>Open in Font Manager</source>
        <translation>Apri nel gestore dei caratteri</translation>
    </message>
    <message id="font.install">
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message id="log.follow">
        <source>Follow End of Log</source>
        <translation>Segui la fine del registro</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading Appearance</source>
        <translation>Aspetto di lettura</translation>
    </message>
    <message id="pdf.appearance">
        <source>Reading Tint</source>
        <translation>Tinta di lettura</translation>
    </message>
    <message id="pdf.paper.green">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="pdf.paper.night">
        <source>Night</source>
        <translation>Notte</translation>
    </message>
    <message id="pdf.paper.sepia">
        <source>Sepia</source>
        <translation>Seppia</translation>
    </message>
    <message id="pdf.paper.swiss">
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message id="pdf.sidebar">
        <source>Sidebar</source>
        <translation>Barra laterale</translation>
    </message>
    <message id="pdf.translate">
        <source>Translate</source>
        <translation>Traduci</translation>
    </message>
    <message id="presentation.next">
        <source>Next Slide</source>
        <translation>Diapositiva successiva</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous Slide</source>
        <translation>Diapositiva precedente</translation>
    </message>
    <message id="presentation.thumbnails">
        <source>Slide Thumbnails</source>
        <translation>Miniature delle diapositive</translation>
    </message>
    <message id="rich.copy">
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message id="rich.copy_rich_text">
        <source>Copy Rich Text</source>
        <translation>Copia testo formattato</translation>
    </message>
    <message id="rich.copy_text">
        <source>Copy Text</source>
        <translation>Copia testo</translation>
    </message>
    <message id="rich.export">
        <source>Export PDF</source>
        <translation>Esporta PDF</translation>
    </message>
    <message id="share.copy_file">
        <source>Copy File</source>
        <translation>Copia file</translation>
    </message>
    <message id="share.copy_path">
        <source>Copy Path</source>
        <translation>Copia percorso</translation>
    </message>
    <message id="share.email">
        <source>Send by E-mail</source>
        <translation>Invia per email</translation>
    </message>
    <message id="sheet.export">
        <source>Export Sheet</source>
        <translation>Esporta foglio</translation>
    </message>
    <message id="structure.copy_formatted">
        <source>Copy Formatted JSON</source>
        <translation>Copia JSON formattato</translation>
    </message>
    <message id="structure.format">
        <source>Format</source>
        <translation>Formatta</translation>
    </message>
    <message id="structure.minify">
        <source>Minify</source>
        <translation>Minifica</translation>
    </message>
    <message id="structure.raw">
        <source>Raw</source>
        <translation>Grezzo</translation>
    </message>
    <message id="structure.tree">
        <source>Tree</source>
        <translation>Albero</translation>
    </message>
    <message id="table.add_row">
        <source>Add Row</source>
        <translation>Aggiungi riga</translation>
    </message>
    <message id="table.copy_json">
        <source>Copy as JSON</source>
        <translation>Copia come JSON</translation>
    </message>
    <message id="table.copy_markdown">
        <source>Copy as Markdown</source>
        <translation>Copia come Markdown</translation>
    </message>
    <message id="table.delete_row">
        <source>Delete Rows</source>
        <translation>Elimina righe</translation>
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
        <translation>Adatta alla finestra</translation>
    </message>
    <message id="zoom.in">
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message id="zoom.out">
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message id="file.apps_finding">
        <source>Finding Applications…</source>
        <translation>Ricerca delle applicazioni…</translation>
    </message>
</context>
</TS>
