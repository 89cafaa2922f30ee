<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.selected_rows">
        <source>%1 of %2 rows selected</source>
        <translation>%1 von %2 Zeilen ausgewählt</translation>
    </message>
    <message id="table.stat_cycle">
        <source>Show the next numeric column</source>
        <translation>Nächste Zahlenspalte anzeigen</translation>
    </message>
    <message id="table.stat_sum">
        <source>Sum %1</source>
        <translation>Summe %1</translation>
    </message>
    <message id="table.stat_avg">
        <source>Average %1</source>
        <translation>Durchschnitt %1</translation>
    </message>
    <message id="table.stat_range">
        <source>Range %1 – %2</source>
        <translation>Bereich %1 – %2</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>Leere Tabelle</translation>
    </message>
</context>
</TS>
