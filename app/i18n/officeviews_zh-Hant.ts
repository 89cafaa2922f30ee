<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="sheet.header">
        <source>First row is header</source>
        <translation>第一列為標題列</translation>
    </message>
    <message id="sheet.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>%1 列 × %2 欄</translation>
    </message>
    <message id="sheet.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1 列 × %2 欄</translation>
    </message>
    <message id="sheet.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>%1 列 × %2 欄</translation>
    </message>
    <message id="sheet.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1 列 × %2 欄</translation>
    </message>
    <message id="sheet.select">
        <source>Select a row to see its cells</source>
        <translation>選取一列以查看其儲存格</translation>
    </message>
    <message id="sheet.selected">
        <source>%1 rows selected</source>
        <translation>已選取 %1 列</translation>
    </message>
    <message id="sheet.previous">
        <source>Previous columns</source>
        <translation>上一組欄</translation>
    </message>
    <message id="sheet.next">
        <source>Next columns</source>
        <translation>下一組欄</translation>
    </message>
</context>
</TS>
