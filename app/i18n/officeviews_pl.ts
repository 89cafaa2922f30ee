<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="sheet.header">
        <source>First row is header</source>
        <translation>Pierwszy wiersz jest nagłówkiem</translation>
    </message>
    <message id="sheet.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>Wiersze: %1 × kolumny: %2</translation>
    </message>
    <message id="sheet.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1 wiersz × kolumny: %2</translation>
    </message>
    <message id="sheet.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>Wiersze: %1 × %2 kolumna</translation>
    </message>
    <message id="sheet.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1 wiersz × %2 kolumna</translation>
    </message>
    <message id="sheet.select">
        <source>Select a row to see its cells</source>
        <translation>Zaznacz wiersz, aby zobaczyć jego komórki</translation>
    </message>
    <message id="sheet.selected">
        <source>%1 rows selected</source>
        <translation>Zaznaczone wiersze: %1</translation>
    </message>
    <message id="sheet.previous">
        <source>Previous columns</source>
        <translation>Poprzednie kolumny</translation>
    </message>
    <message id="sheet.next">
        <source>Next columns</source>
        <translation>Następne kolumny</translation>
    </message>
</context>
</TS>
