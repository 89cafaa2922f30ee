<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.file_not_found">
        <source>The file could not be found. It may have been moved or deleted.</source>
        <translation>Le fichier est introuvable. Il a peut-être été déplacé ou supprimé.</translation>
    </message>
    <message id="file.save_name_not_utf8">
        <source>This file's name is not UTF-8, so it cannot be saved in place. Use Save As to save it under a new name.</source>
        <translation>Le nom de ce fichier n’est pas en UTF-8 ; il ne peut donc pas être enregistré à sa place. Utilisez Enregistrer sous pour l’enregistrer sous un nouveau nom.</translation>
    </message>
    <message id="file.watch_failed">
        <source>Changes made to this file by other programs will not be noticed.</source>
        <translation>Les modifications apportées à ce fichier par d’autres programmes ne seront pas détectées.</translation>
    </message>
    <message id="folder.desktop">
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message id="folder.documents">
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message id="folder.downloads">
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
</context>
</TS>
