<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="sheet.header">
        <source>First row is header</source>
        <translation>首行为标题</translation>
    </message>
    <message id="sheet.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>%1 行 × %2 列</translation>
    </message>
    <message id="sheet.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1 行 × %2 列</translation>
    </message>
    <message id="sheet.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>%1 行 × %2 列</translation>
    </message>
    <message id="sheet.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1 行 × %2 列</translation>
    </message>
    <message id="sheet.select">
        <source>Select a row to see its cells</source>
        <translation>选择一行以查看其单元格</translation>
    </message>
    <message id="sheet.selected">
        <source>%1 rows selected</source>
        <translation>已选择 %1 行</translation>
    </message>
    <message id="sheet.previous">
        <source>Previous columns</source>
        <translation>上一组列</translation>
    </message>
    <message id="sheet.next">
        <source>Next columns</source>
        <translation>下一组列</translation>
    </message>
</context>
</TS>
