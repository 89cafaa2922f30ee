<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="sheet.header">
        <source>First row is header</source>
        <translation>Erste Zeile ist Kopfzeile</translation>
    </message>
    <message id="sheet.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>%1 Zeilen × %2 Spalten</translation>
    </message>
    <message id="sheet.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1 Zeile × %2 Spalten</translation>
    </message>
    <message id="sheet.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>%1 Zeilen × %2 Spalte</translation>
    </message>
    <message id="sheet.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1 Zeile × %2 Spalte</translation>
    </message>
    <message id="sheet.select">
        <source>Select a row to see its cells</source>
        <translation>Wählen Sie eine Zeile, um ihre Zellen zu sehen</translation>
    </message>
    <message id="sheet.selected">
        <source>%1 rows selected</source>
        <translation>%1 Zeilen ausgewählt</translation>
    </message>
    <message id="sheet.previous">
        <source>Previous columns</source>
        <translation>Vorherige Spalten</translation>
    </message>
    <message id="sheet.next">
        <source>Next columns</source>
        <translation>Nächste Spalten</translation>
    </message>
</context>
</TS>
