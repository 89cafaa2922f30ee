<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="sheet.header">
        <source>First row is header</source>
        <translation>La prima riga è l'intestazione</translation>
    </message>
    <message id="sheet.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>%1 righe × %2 colonne</translation>
    </message>
    <message id="sheet.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1 riga × %2 colonne</translation>
    </message>
    <message id="sheet.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>%1 righe × %2 colonna</translation>
    </message>
    <message id="sheet.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1 riga × %2 colonna</translation>
    </message>
    <message id="sheet.select">
        <source>Select a row to see its cells</source>
        <translation>Selezionare una riga per vederne le celle</translation>
    </message>
    <message id="sheet.selected">
        <source>%1 rows selected</source>
        <translation>%1 righe selezionate</translation>
    </message>
    <message id="sheet.previous">
        <source>Previous columns</source>
        <translation>Colonne precedenti</translation>
    </message>
    <message id="sheet.next">
        <source>Next columns</source>
        <translation>Colonne successive</translation>
    </message>
</context>
</TS>
