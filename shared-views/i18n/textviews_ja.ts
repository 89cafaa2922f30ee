<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="editor.form">
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message id="editor.table">
        <source>Table</source>
        <translation>テーブル</translation>
    </message>
    <message id="editor.tree">
        <source>Tree</source>
        <translation>ツリー</translation>
    </message>
    <message id="file.empty">
        <source>This file is empty</source>
        <translation>このファイルは空です</translation>
    </message>
    <message id="log.copy_line">
        <source>Copy Line</source>
        <translation>行をコピー</translation>
    </message>
    <message id="table.new_column">
        <source>Column %1</source>
        <translation>列 %1</translation>
    </message>
</context>
</TS>
