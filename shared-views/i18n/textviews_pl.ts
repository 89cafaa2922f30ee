<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="editor.form">
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message id="editor.table">
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message id="editor.tree">
        <source>Tree</source>
        <translation>Drzewo</translation>
    </message>
    <message id="file.empty">
        <source>This file is empty</source>
        <translation>Ten plik jest pusty</translation>
    </message>
    <message id="log.copy_line">
        <source>Copy Line</source>
        <translation>Skopiuj wiersz</translation>
    </message>
    <message id="table.new_column">
        <source>Column %1</source>
        <translation>Kolumna %1</translation>
    </message>
</context>
</TS>
