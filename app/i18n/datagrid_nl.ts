<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.selected_rows">
        <source>%1 of %2 rows selected</source>
        <translation>%1 van %2 rijen geselecteerd</translation>
    </message>
    <message id="table.stat_cycle">
        <source>Show the next numeric column</source>
        <translation>Volgende numerieke kolom tonen</translation>
    </message>
    <message id="table.stat_sum">
        <source>Sum %1</source>
        <translation>Som %1</translation>
    </message>
    <message id="table.stat_avg">
        <source>Average %1</source>
        <translation>Gemiddelde %1</translation>
    </message>
    <message id="table.stat_range">
        <source>Range %1 – %2</source>
        <translation>Bereik %1 – %2</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>Lege tabel</translation>
    </message>
</context>
</TS>
