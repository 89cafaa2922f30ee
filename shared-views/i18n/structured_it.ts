<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="structure.string">
        <source>String</source>
        <translation>Stringa</translation>
    </message>
    <message id="structure.number">
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message id="structure.boolean">
        <source>Boolean</source>
        <translation>Booleano</translation>
    </message>
    <message id="structure.null">
        <source>Null</source>
        <translation>Null</translation>
    </message>
    <message id="structure.dictionary">
        <source>Dictionary</source>
        <translation>Dizionario</translation>
    </message>
    <message id="structure.list">
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message id="structure.date">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="structure.data">
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message id="structure.duplicate_key">
        <source>The key “%1” appears more than once.</source>
        <translation>La chiave «%1» compare più di una volta.</translation>
    </message>
    <message id="structure.invalid_value">
        <source>The value of “%1” is not a valid %2.</source>
        <translation>Il valore di «%1» non è un %2 valido.</translation>
    </message>
    <message id="editor.type">
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message id="structure.copy_path">
        <source>Copy Path</source>
        <translation>Copia percorso</translation>
    </message>
    <message id="structure.copy_key_path">
        <source>Copy Key Path</source>
        <translation>Copia percorso chiave</translation>
    </message>
    <message id="structure.one_item">
        <source>1 item</source>
        <translation>1 elemento</translation>
    </message>
    <message id="structure.items">
        <source>%1 items</source>
        <translation>%1 elementi</translation>
    </message>
    <message id="structure.add_child">
        <source>Add Item</source>
        <translation>Aggiungi elemento</translation>
    </message>
    <message id="structure.delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="text.copy_value">
        <source>Copy Value</source>
        <translation>Copia valore</translation>
    </message>
    <message id="structure.path">
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
</context>
</TS>
