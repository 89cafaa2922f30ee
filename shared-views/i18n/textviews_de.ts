<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="editor.form">
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message id="editor.table">
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message id="editor.tree">
        <source>Tree</source>
        <translation>Baum</translation>
    </message>
    <message id="file.empty">
        <source>This file is empty</source>
        <translation>Diese Datei ist leer</translation>
    </message>
    <message id="log.copy_line">
        <source>Copy Line</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message id="table.new_column">
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
</context>
</TS>
