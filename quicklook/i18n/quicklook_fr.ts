<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="quicklook.open">
        <source>Open in Brevix</source>
        <translation>Ouvrir dans Brevix</translation>
    </message>
    <message id="quicklook.opening_file">
        <source>Opening %1 in Brevix</source>
        <translation>Ouverture de %1 dans Brevix</translation>
    </message>
    <message id="quicklook.records_limit">
        <source>Showing the first records. Open the file in Brevix to see all of it.</source>
        <translation>Affichage des premiers enregistrements. Ouvrez le fichier dans Brevix pour tout voir.</translation>
    </message>
    <message id="quicklook.table_limit">
        <source>Showing the first %1 rows and %2 columns. Open the file in Brevix to see all of it.</source>
        <translation>Affichage des %1 premières lignes et %2 premières colonnes. Ouvrez le fichier dans Brevix pour tout voir.</translation>
    </message>
    <message id="quicklook.log_limit">
        <source>Showing the start of the log. Open the file in Brevix to see all of it.</source>
        <translation>Affichage du début du journal. Ouvrez le fichier dans Brevix pour tout voir.</translation>
    </message>
    <message id="quicklook.source_limit">
        <source>Showing the start of the file. Open the file in Brevix to see all of it.</source>
        <translation>Affichage du début du fichier. Ouvrez le fichier dans Brevix pour tout voir.</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>Le texte n’a pas pu être copié.</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>Tableau vide</translation>
    </message>
    <message id="quicklook.read_only">
        <source>Read-only preview</source>
        <translation>Aperçu en lecture seule</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded size</source>
        <translation>Taille décompressée</translation>
    </message>
    <message id="archive.compressed">
        <source>Compressed size</source>
        <translation>Taille compressée</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous slide</source>
        <translation>Diapositive précédente</translation>
    </message>
    <message id="presentation.next">
        <source>Next slide</source>
        <translation>Diapositive suivante</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as rich text</source>
        <translation>Copier en texte enrichi</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message id="md.export.pdf">
        <source>Export as PDF…</source>
        <translation>Exporter en PDF…</translation>
    </message>
    <message id="md.export.png">
        <source>Export as PNG…</source>
        <translation>Exporter en PNG…</translation>
    </message>
    <message id="md.export.html">
        <source>Export as HTML…</source>
        <translation>Exporter en HTML…</translation>
    </message>
    <message id="md.export.docx">
        <source>Export as Word document…</source>
        <translation>Exporter en document Word…</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading appearance</source>
        <translation>Apparence de lecture</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message id="quicklook.open_editor">
        <source>Edit in Brevix</source>
        <translation>Modifier dans Brevix</translation>
    </message>
    <message id="quicklook.opening_editor">
        <source>Opening the editor in Brevix</source>
        <translation>Ouverture de l’éditeur dans Brevix</translation>
    </message>
    <message id="quicklook.showing_save_panel">
        <source>Choose where to save in Brevix</source>
        <translation>Choisissez l’emplacement d’enregistrement dans Brevix</translation>
    </message>
    <message id="quicklook.opening_browser">
        <source>Opening the link in the browser</source>
        <translation>Ouverture du lien dans le navigateur</translation>
    </message>
    <message id="quicklook.markdown_basic">
        <source>Showing a basic rendering. Open the file in Brevix for the full view.</source>
        <translation>Affichage d’un rendu simplifié. Ouvrez le fichier dans Brevix pour la vue complète.</translation>
    </message>
    <message id="quicklook.load_failed">
        <source>Could not preview the file</source>
        <translation>Impossible d’afficher l’aperçu du fichier</translation>
    </message>
    <message id="quicklook.needs_app">
        <source>Open the file in Brevix for this.</source>
        <translation>Ouvrez le fichier dans Brevix pour cela.</translation>
    </message>
    <message id="quicklook.too_large">
        <source>This file is too large for Quick Look. Open it in Brevix to see all of it.</source>
        <translation>Ce fichier est trop volumineux pour Quick Look. Ouvrez-le dans Brevix pour tout voir.</translation>
    </message>
    <message id="structure.root">
        <source>Root</source>
        <translation>Racine</translation>
    </message>
</context>
</TS>
