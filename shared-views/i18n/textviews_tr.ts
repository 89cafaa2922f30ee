<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="editor.form">
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message id="editor.table">
        <source>Table</source>
        <translation>Tablo</translation>
    </message>
    <message id="editor.tree">
        <source>Tree</source>
        <translation>Ağaç</translation>
    </message>
    <message id="file.empty">
        <source>This file is empty</source>
        <translation>Bu dosya boş</translation>
    </message>
    <message id="log.copy_line">
        <source>Copy Line</source>
        <translation>Satırı Kopyala</translation>
    </message>
    <message id="table.new_column">
        <source>Column %1</source>
        <translation>Sütun %1</translation>
    </message>
</context>
</TS>
