<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="editor.form">
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message id="editor.table">
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message id="editor.tree">
        <source>Tree</source>
        <translation>Árvore</translation>
    </message>
    <message id="file.empty">
        <source>This file is empty</source>
        <translation>Este arquivo está vazio</translation>
    </message>
    <message id="log.copy_line">
        <source>Copy Line</source>
        <translation>Copiar linha</translation>
    </message>
    <message id="table.new_column">
        <source>Column %1</source>
        <translation>Coluna %1</translation>
    </message>
</context>
</TS>
