<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="sheet.header">
        <source>First row is header</source>
        <translation>Eerste rij is kop</translation>
    </message>
    <message id="sheet.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>%1 rijen × %2 kolommen</translation>
    </message>
    <message id="sheet.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1 rij × %2 kolommen</translation>
    </message>
    <message id="sheet.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>%1 rijen × %2 kolom</translation>
    </message>
    <message id="sheet.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1 rij × %2 kolom</translation>
    </message>
    <message id="sheet.select">
        <source>Select a row to see its cells</source>
        <translation>Selecteer een rij om de cellen te zien</translation>
    </message>
    <message id="sheet.selected">
        <source>%1 rows selected</source>
        <translation>%1 rijen geselecteerd</translation>
    </message>
    <message id="sheet.previous">
        <source>Previous columns</source>
        <translation>Vorige kolommen</translation>
    </message>
    <message id="sheet.next">
        <source>Next columns</source>
        <translation>Volgende kolommen</translation>
    </message>
</context>
</TS>
