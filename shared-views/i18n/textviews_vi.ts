<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="editor.form">
        <source>Form</source>
        <translation>Biểu mẫu</translation>
    </message>
    <message id="editor.table">
        <source>Table</source>
        <translation>Bảng</translation>
    </message>
    <message id="editor.tree">
        <source>Tree</source>
        <translation>Cây</translation>
    </message>
    <message id="file.empty">
        <source>This file is empty</source>
        <translation>Tập tin này trống</translation>
    </message>
    <message id="log.copy_line">
        <source>Copy Line</source>
        <translation>Chép dòng</translation>
    </message>
    <message id="table.new_column">
        <source>Column %1</source>
        <translation>Cột %1</translation>
    </message>
</context>
</TS>
