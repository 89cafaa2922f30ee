<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="editor.form">
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message id="editor.table">
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message id="editor.tree">
        <source>Tree</source>
        <translation>樹狀</translation>
    </message>
    <message id="file.empty">
        <source>This file is empty</source>
        <translation>此檔案是空的</translation>
    </message>
    <message id="log.copy_line">
        <source>Copy Line</source>
        <translation>複製行</translation>
    </message>
    <message id="table.new_column">
        <source>Column %1</source>
        <translation>欄 %1</translation>
    </message>
</context>
</TS>
