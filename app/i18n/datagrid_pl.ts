<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.selected_rows">
        <source>%1 of %2 rows selected</source>
        <translation>Zaznaczone wiersze: %1 z %2</translation>
    </message>
    <message id="table.stat_cycle">
        <source>Show the next numeric column</source>
        <translation>Pokaż następną kolumnę liczbową</translation>
    </message>
    <message id="table.stat_sum">
        <source>Sum %1</source>
        <translation>Suma %1</translation>
    </message>
    <message id="table.stat_avg">
        <source>Average %1</source>
        <translation>Średnia %1</translation>
    </message>
    <message id="table.stat_range">
        <source>Range %1 – %2</source>
        <translation>Zakres %1 – %2</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>Pusta tabela</translation>
    </message>
</context>
</TS>
