<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="structure.string">
        <source>String</source>
        <translation>Cadena</translation>
    </message>
    <message id="structure.number">
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message id="structure.boolean">
        <source>Boolean</source>
        <translation>Booleano</translation>
    </message>
    <message id="structure.null">
        <source>Null</source>
        <translation>Nulo</translation>
    </message>
    <message id="structure.dictionary">
        <source>Dictionary</source>
        <translation>Diccionario</translation>
    </message>
    <message id="structure.list">
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message id="structure.date">
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message id="structure.data">
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message id="structure.duplicate_key">
        <source>The key “%1” appears more than once.</source>
        <translation>La clave «%1» aparece más de una vez.</translation>
    </message>
    <message id="structure.invalid_value">
        <source>The value of “%1” is not a valid %2.</source>
        <translation>El valor de «%1» no es un %2 válido.</translation>
    </message>
    <message id="editor.type">
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message id="structure.copy_path">
        <source>Copy Path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message id="structure.copy_key_path">
        <source>Copy Key Path</source>
        <translation>Copiar ruta de la clave</translation>
    </message>
    <message id="structure.one_item">
        <source>1 item</source>
        <translation>1 elemento</translation>
    </message>
    <message id="structure.items">
        <source>%1 items</source>
        <translation>%1 elementos</translation>
    </message>
    <message id="structure.add_child">
        <source>Add Item</source>
        <translation>Añadir elemento</translation>
    </message>
    <message id="structure.delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="text.copy_value">
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
    <message id="structure.path">
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
</context>
</TS>
