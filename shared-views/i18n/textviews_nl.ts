<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="editor.form">
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message id="editor.table">
        <source>Table</source>
        <translation>Tabel</translation>
    </message>
    <message id="editor.tree">
        <source>Tree</source>
        <translation>Boom</translation>
    </message>
    <message id="file.empty">
        <source>This file is empty</source>
        <translation>Dit bestand is leeg</translation>
    </message>
    <message id="log.copy_line">
        <source>Copy Line</source>
        <translation>Regel kopiëren</translation>
    </message>
    <message id="table.new_column">
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
</context>
</TS>
