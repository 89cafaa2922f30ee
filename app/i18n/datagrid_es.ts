<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.selected_rows">
        <source>%1 of %2 rows selected</source>
        <translation>%1 de %2 filas seleccionadas</translation>
    </message>
    <message id="table.stat_cycle">
        <source>Show the next numeric column</source>
        <translation>Mostrar la siguiente columna numérica</translation>
    </message>
    <message id="table.stat_sum">
        <source>Sum %1</source>
        <translation>Suma %1</translation>
    </message>
    <message id="table.stat_avg">
        <source>Average %1</source>
        <translation>Media %1</translation>
    </message>
    <message id="table.stat_range">
        <source>Range %1 – %2</source>
        <translation>Rango %1 – %2</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>Tabla vacía</translation>
    </message>
</context>
</TS>
