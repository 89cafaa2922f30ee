<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.selected_rows">
        <source>%1 of %2 rows selected</source>
        <translation>%1 lignes sur %2 sélectionnées</translation>
    </message>
    <message id="table.stat_cycle">
        <source>Show the next numeric column</source>
        <translation>Afficher la colonne numérique suivante</translation>
    </message>
    <message id="table.stat_sum">
        <source>Sum %1</source>
        <translation>Somme %1</translation>
    </message>
    <message id="table.stat_avg">
        <source>Average %1</source>
        <translation>Moyenne %1</translation>
    </message>
    <message id="table.stat_range">
        <source>Range %1 – %2</source>
        <translation>Plage %1 – %2</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>Tableau vide</translation>
    </message>
</context>
</TS>
