<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.selected_rows">
        <source>%1 of %2 rows selected</source>
        <translation>%1 di %2 righe selezionate</translation>
    </message>
    <message id="table.stat_cycle">
        <source>Show the next numeric column</source>
        <translation>Mostra la colonna numerica successiva</translation>
    </message>
    <message id="table.stat_sum">
        <source>Sum %1</source>
        <translation>Somma %1</translation>
    </message>
    <message id="table.stat_avg">
        <source>Average %1</source>
        <translation>Media %1</translation>
    </message>
    <message id="table.stat_range">
        <source>Range %1 – %2</source>
        <translation>Intervallo %1 – %2</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>Tabella vuota</translation>
    </message>
</context>
</TS>
