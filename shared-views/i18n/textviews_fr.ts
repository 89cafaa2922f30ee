<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="editor.form">
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message id="editor.table">
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message id="editor.tree">
        <source>Tree</source>
        <translation>Arbre</translation>
    </message>
    <message id="file.empty">
        <source>This file is empty</source>
        <translation>Ce fichier est vide</translation>
    </message>
    <message id="log.copy_line">
        <source>Copy Line</source>
        <translation>Copier la ligne</translation>
    </message>
    <message id="table.new_column">
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
</context>
</TS>
