<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="rich.save_copy_only">
        <source>This document holds content that saving cannot keep, such as headers, footnotes or embedded objects: save your changes as a new file.</source>
        <translation>Ce document contient des éléments que l’enregistrement ne peut pas conserver, comme des en-têtes, des notes de bas de page ou des objets incorporés : enregistrez vos modifications dans un nouveau fichier.</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>Le texte n’a pas pu être copié.</translation>
    </message>
    <message id="status.exported">
        <source>Exported</source>
        <translation>Exporté</translation>
    </message>
</context>
</TS>
