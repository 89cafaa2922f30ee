<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="editor.form">
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message id="editor.table">
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message id="editor.tree">
        <source>Tree</source>
        <translation>Дерево</translation>
    </message>
    <message id="file.empty">
        <source>This file is empty</source>
        <translation>Этот файл пуст</translation>
    </message>
    <message id="log.copy_line">
        <source>Copy Line</source>
        <translation>Копировать строку</translation>
    </message>
    <message id="table.new_column">
        <source>Column %1</source>
        <translation>Столбец %1</translation>
    </message>
</context>
</TS>
