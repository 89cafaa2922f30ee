<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="editor.form">
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message id="editor.table">
        <source>Table</source>
        <translation>표</translation>
    </message>
    <message id="editor.tree">
        <source>Tree</source>
        <translation>트리</translation>
    </message>
    <message id="file.empty">
        <source>This file is empty</source>
        <translation>빈 파일입니다</translation>
    </message>
    <message id="log.copy_line">
        <source>Copy Line</source>
        <translation>줄 복사</translation>
    </message>
    <message id="table.new_column">
        <source>Column %1</source>
        <translation>열 %1</translation>
    </message>
</context>
</TS>
