<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.copy_cell">
        <source>Copy Cell</source>
        <translation>Copiar celda</translation>
    </message>
    <message id="table.copy_row">
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message id="table.copy_with_headers">
        <source>Copy with Column Titles</source>
        <translation>Copiar con títulos de columna</translation>
    </message>
    <message id="table.insert_column_left">
        <source>Insert Column Left</source>
        <translation>Insertar columna a la izquierda</translation>
    </message>
    <message id="table.insert_column_right">
        <source>Insert Column Right</source>
        <translation>Insertar columna a la derecha</translation>
    </message>
    <message id="table.delete_column">
        <source>Delete Column</source>
        <translation>Eliminar columna</translation>
    </message>
    <message id="table.autofit_column">
        <source>Fit Column to Contents</source>
        <translation>Ajustar columna al contenido</translation>
    </message>
</context>
</TS>
