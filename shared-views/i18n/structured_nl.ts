<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="structure.string">
        <source>String</source>
        <translation>Tekenreeks</translation>
    </message>
    <message id="structure.number">
        <source>Number</source>
        <translation>Getal</translation>
    </message>
    <message id="structure.boolean">
        <source>Boolean</source>
        <translation>Booleaanse waarde</translation>
    </message>
    <message id="structure.null">
        <source>Null</source>
        <translation>Null</translation>
    </message>
    <message id="structure.dictionary">
        <source>Dictionary</source>
        <translation>Woordenboek</translation>
    </message>
    <message id="structure.list">
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message id="structure.date">
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message id="structure.data">
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message id="structure.duplicate_key">
        <source>The key “%1” appears more than once.</source>
        <translation>De sleutel ‘%1’ komt meer dan eens voor.</translation>
    </message>
    <message id="structure.invalid_value">
        <source>The value of “%1” is not a valid %2.</source>
        <translation>De waarde van ‘%1’ is geen geldige %2.</translation>
    </message>
    <message id="editor.type">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="structure.copy_path">
        <source>Copy Path</source>
        <translation>Pad kopiëren</translation>
    </message>
    <message id="structure.copy_key_path">
        <source>Copy Key Path</source>
        <translation>Sleutelpad kopiëren</translation>
    </message>
    <message id="structure.one_item">
        <source>1 item</source>
        <translation>1 item</translation>
    </message>
    <message id="structure.items">
        <source>%1 items</source>
        <translation>%1 items</translation>
    </message>
    <message id="structure.add_child">
        <source>Add Item</source>
        <translation>Item toevoegen</translation>
    </message>
    <message id="structure.delete">
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="text.copy_value">
        <source>Copy Value</source>
        <translation>Waarde kopiëren</translation>
    </message>
    <message id="structure.path">
        <source>Path</source>
        <translation>Pad</translation>
    </message>
</context>
</TS>
