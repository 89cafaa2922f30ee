<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="editor.form">
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message id="editor.table">
        <source>Table</source>
        <translation>جدول</translation>
    </message>
    <message id="editor.tree">
        <source>Tree</source>
        <translation>شجرة</translation>
    </message>
    <message id="file.empty">
        <source>This file is empty</source>
        <translation>هذا الملف فارغ</translation>
    </message>
    <message id="log.copy_line">
        <source>Copy Line</source>
        <translation>نسخ السطر</translation>
    </message>
    <message id="table.new_column">
        <source>Column %1</source>
        <translation>العمود %1</translation>
    </message>
</context>
</TS>
