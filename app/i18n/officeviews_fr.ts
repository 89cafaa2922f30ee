<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="sheet.header">
        <source>First row is header</source>
        <translation>La première ligne est l’en-tête</translation>
    </message>
    <message id="sheet.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>%1 lignes × %2 colonnes</translation>
    </message>
    <message id="sheet.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1 ligne × %2 colonnes</translation>
    </message>
    <message id="sheet.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>%1 lignes × %2 colonne</translation>
    </message>
    <message id="sheet.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1 ligne × %2 colonne</translation>
    </message>
    <message id="sheet.select">
        <source>Select a row to see its cells</source>
        <translation>Sélectionnez une ligne pour voir ses cellules</translation>
    </message>
    <message id="sheet.selected">
        <source>%1 rows selected</source>
        <translation>%1 lignes sélectionnées</translation>
    </message>
    <message id="sheet.previous">
        <source>Previous columns</source>
        <translation>Colonnes précédentes</translation>
    </message>
    <message id="sheet.next">
        <source>Next columns</source>
        <translation>Colonnes suivantes</translation>
    </message>
</context>
</TS>
