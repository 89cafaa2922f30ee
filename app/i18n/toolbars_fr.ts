<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.open_with">
        <source>Open With</source>
        <translation>Ouvrir avec</translation>
    </message>
    <message id="action.open_with_app">
        <source>Open with %1</source>
        <translation>Ouvrir avec %1</translation>
    </message>
    <message id="action.share">
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message id="archive.all">
        <source>Extract All</source>
        <translation>Tout extraire</translation>
    </message>
    <message id="bundle.cancel_hash">
        <source>Stop Checksum</source>
        <translation>Arrêter la somme de contrôle</translation>
    </message>
    <message id="bundle.hash">
        <source>Checksum</source>
        <translation>Somme de contrôle</translation>
    </message>
    <message id="editor.source">
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message id="env.add">
        <source>Add Entry</source>
        <translation>Ajouter une entrée</translation>
    </message>
    <message id="env.hide">
        <source>Hide Values</source>
        <translation>Masquer les valeurs</translation>
    </message>
    <message id="env.show">
        <source>Show Values</source>
        <translation>Afficher les valeurs</translation>
    </message>
    <message id="file.no_apps">
        <source>No Applications</source>
        <translation>Aucune application</translation>
    </message>
    <message id="find.filter">
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message id="find.next">
        <source>Next Match</source>
        <translation>Occurrence suivante</translation>
    </message>
    <message id="find.previous">
        <source>Previous Match</source>
        <translation>Occurrence précédente</translation>
    </message>
    <message id="find.search">
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message id="folder.grid_mode">
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message id="folder.list_mode">
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message id="folder.readme">
        <source>Read Me</source>
        <translation>Lisez-moi</translation>
    </message>
    <message id="font.book">
        <source>Open in Font Manager</source>
        <translation>Ouvrir dans le gestionnaire de polices</translation>
    </message>
    <message id="font.install">
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message id="log.follow">
        <source>Follow End of Log</source>
        <translation>Suivre la fin du journal</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading Appearance</source>
        <translation>Apparence de lecture</translation>
    </message>
    <message id="pdf.appearance">
        <source>Reading Tint</source>
        <translation>Teinte de lecture</translation>
    </message>
    <message id="pdf.paper.green">
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message id="pdf.paper.night">
        <source>Night</source>
        <translation>Nuit</translation>
    </message>
    <message id="pdf.paper.sepia">
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message id="pdf.paper.swiss">
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message id="pdf.sidebar">
        <source>Sidebar</source>
        <translation>Panneau latéral</translation>
    </message>
    <message id="pdf.translate">
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message id="presentation.next">
        <source>Next Slide</source>
        <translation>Diapositive suivante</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous Slide</source>
        <translation>Diapositive précédente</translation>
    </message>
    <message id="presentation.thumbnails">
        <source>Slide Thumbnails</source>
        <translation>Miniatures des diapositives</translation>
    </message>
    <message id="rich.copy">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="rich.copy_rich_text">
        <source>Copy Rich Text</source>
        <translation>Copier le texte enrichi</translation>
    </message>
    <message id="rich.copy_text">
        <source>Copy Text</source>
        <translation>Copier le texte</translation>
    </message>
    <message id="rich.export">
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message id="share.copy_file">
        <source>Copy File</source>
        <translation>Copier le fichier</translation>
    </message>
    <message id="share.copy_path">
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message id="share.email">
        <source>Send by E-mail</source>
        <translation>Envoyer par e-mail</translation>
    </message>
    <message id="sheet.export">
        <source>Export Sheet</source>
        <translation>Exporter la feuille</translation>
    </message>
    <message id="structure.copy_formatted">
        <source>Copy Formatted JSON</source>
        <translation>Copier le JSON formaté</translation>
    </message>
    <message id="structure.format">
        <source>Format</source>
        <translation>Formater</translation>
    </message>
    <message id="structure.minify">
        <source>Minify</source>
        <translation>Minifier</translation>
    </message>
    <message id="structure.raw">
        <source>Raw</source>
        <translation>Brut</translation>
    </message>
    <message id="structure.tree">
        <source>Tree</source>
        <translation>Arbre</translation>
    </message>
    <message id="table.add_row">
        <source>Add Row</source>
        <translation>Ajouter une ligne</translation>
    </message>
    <message id="table.copy_json">
        <source>Copy as JSON</source>
        <translation>Copier en JSON</translation>
    </message>
    <message id="table.copy_markdown">
        <source>Copy as Markdown</source>
        <translation>Copier en Markdown</translation>
    </message>
    <message id="table.delete_row">
        <source>Delete Rows</source>
        <translation>Supprimer les lignes</translation>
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
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message id="zoom.in">
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message id="zoom.out">
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message id="file.apps_finding">
        <source>Finding Applications…</source>
        <translation>Recherche des applications…</translation>
    </message>
</context>
</TS>
