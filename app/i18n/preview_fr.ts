<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.export">
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message id="action.close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="preview.unsupported_hint">
        <source>Brevix cannot show this kind of file. You can open it in the file manager.</source>
        <translation>Brevix ne peut pas afficher ce type de fichier. Vous pouvez l’ouvrir dans le gestionnaire de fichiers.</translation>
    </message>
    <message id="preview.welcome_hint">
        <source>Open a file or drop one here to preview it.</source>
        <translation>Ouvrez un fichier ou déposez-en un ici pour l’afficher en aperçu.</translation>
    </message>
    <message id="preview.open_file">
        <source>Open File…</source>
        <translation>Ouvrir un fichier…</translation>
    </message>
    <message id="permission.files.denied_title_fmt">
        <source>Brevix cannot read “%1”</source>
        <translation>Brevix ne peut pas lire « %1 »</translation>
    </message>
    <message id="permission.files.denied_title_generic">
        <source>Brevix cannot read this folder</source>
        <translation>Brevix ne peut pas lire ce dossier</translation>
    </message>
    <message id="permission.files.denied_detail">
        <source>The permissions of this location do not let Brevix read the file. Change them in the file manager and the preview opens by itself.</source>
        <translation>Les permissions de cet emplacement ne permettent pas à Brevix de lire le fichier. Modifiez-les dans le gestionnaire de fichiers et l’aperçu s’ouvrira de lui-même.</translation>
    </message>
    <message id="permission.files.open_settings">
        <source>Show Folder</source>
        <translation>Afficher le dossier</translation>
    </message>
    <message id="permission.files.retry">
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message id="file.external.modified">
        <source>This file was changed by another application.</source>
        <translation>Ce fichier a été modifié par une autre application.</translation>
    </message>
    <message id="file.external.deleted">
        <source>This file was deleted or moved by another application.</source>
        <translation>Ce fichier a été supprimé ou déplacé par une autre application.</translation>
    </message>
    <message id="file.external.reload">
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message id="file.external.keep">
        <source>Keep My Version</source>
        <translation>Garder ma version</translation>
    </message>
    <message id="status.unsaved_changes">
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Une erreur s’est produite</translation>
    </message>
    <message id="archive.temporary">
        <source>Temporary copy from an archive</source>
        <translation>Copie temporaire issue d’une archive</translation>
    </message>
    <message id="table.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>%1 lignes × %2 colonnes</translation>
    </message>
    <message id="table.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1 ligne × %2 colonnes</translation>
    </message>
    <message id="table.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>%1 lignes × %2 colonne</translation>
    </message>
    <message id="table.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1 ligne × %2 colonne</translation>
    </message>
</context>
</TS>
