<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="sheet.header">
        <source>First row is header</source>
        <translation>First row is header</translation>
    </message>
    <message id="sheet.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>%1 rows × %2 columns</translation>
    </message>
    <message id="sheet.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1 row × %2 columns</translation>
    </message>
    <message id="sheet.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>%1 rows × %2 column</translation>
    </message>
    <message id="sheet.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1 row × %2 column</translation>
    </message>
    <message id="sheet.select">
        <source>Select a row to see its cells</source>
        <translation>Select a row to see its cells</translation>
    </message>
    <message id="sheet.selected">
        <source>%1 rows selected</source>
        <translation>%1 rows selected</translation>
    </message>
    <message id="sheet.previous">
        <source>Previous columns</source>
        <translation>Previous columns</translation>
    </message>
    <message id="sheet.next">
        <source>Next columns</source>
        <translation>Next columns</translation>
    </message>
</context>
</TS>
