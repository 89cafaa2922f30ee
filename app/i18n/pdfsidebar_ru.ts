<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.outline">
        <source>Outline</source>
        <translation>Оглавление</translation>
    </message>
    <message id="pdf.thumbnails">
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message id="pdf.empty_outline">
        <source>This document has no outline.</source>
        <translation>У этого документа нет оглавления.</translation>
    </message>
    <message id="pdf.no_text">
        <source>No text was found on this page.</source>
        <translation>На этой странице не найден текст.</translation>
    </message>
</context>
</TS>
