<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="editor.form">
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message id="editor.table">
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message id="editor.tree">
        <source>Tree</source>
        <translation>Árbol</translation>
    </message>
    <message id="file.empty">
        <source>This file is empty</source>
        <translation>Este archivo está vacío</translation>
    </message>
    <message id="log.copy_line">
        <source>Copy Line</source>
        <translation>Copiar línea</translation>
    </message>
    <message id="table.new_column">
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
</context>
</TS>
