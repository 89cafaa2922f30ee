<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="sheet.header">
        <source>First row is header</source>
        <translation>La primera fila es el encabezado</translation>
    </message>
    <message id="sheet.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>%1 filas × %2 columnas</translation>
    </message>
    <message id="sheet.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1 fila × %2 columnas</translation>
    </message>
    <message id="sheet.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>%1 filas × %2 columna</translation>
    </message>
    <message id="sheet.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1 fila × %2 columna</translation>
    </message>
    <message id="sheet.select">
        <source>Select a row to see its cells</source>
        <translation>Seleccione una fila para ver sus celdas</translation>
    </message>
    <message id="sheet.selected">
        <source>%1 rows selected</source>
        <translation>%1 filas seleccionadas</translation>
    </message>
    <message id="sheet.previous">
        <source>Previous columns</source>
        <translation>Columnas anteriores</translation>
    </message>
    <message id="sheet.next">
        <source>Next columns</source>
        <translation>Columnas siguientes</translation>
    </message>
</context>
</TS>
