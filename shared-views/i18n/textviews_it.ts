<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="editor.form">
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message id="editor.table">
        <source>Table</source>
        <translation>Tabella</translation>
    </message>
    <message id="editor.tree">
        <source>Tree</source>
        <translation>Albero</translation>
    </message>
    <message id="file.empty">
        <source>This file is empty</source>
        <translation>Questo file è vuoto</translation>
    </message>
    <message id="log.copy_line">
        <source>Copy Line</source>
        <translation>Copia riga</translation>
    </message>
    <message id="table.new_column">
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
</context>
</TS>
