<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="editor.form">
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message id="editor.table">
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message id="editor.tree">
        <source>Tree</source>
        <translation>树</translation>
    </message>
    <message id="file.empty">
        <source>This file is empty</source>
        <translation>此文件为空</translation>
    </message>
    <message id="log.copy_line">
        <source>Copy Line</source>
        <translation>复制行</translation>
    </message>
    <message id="table.new_column">
        <source>Column %1</source>
        <translation>列 %1</translation>
    </message>
</context>
</TS>
