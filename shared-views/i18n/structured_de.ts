<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="structure.string">
        <source>String</source>
        <translation>Zeichenkette</translation>
    </message>
    <message id="structure.number">
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message id="structure.boolean">
        <source>Boolean</source>
        <translation>Boolescher Wert</translation>
    </message>
    <message id="structure.null">
        <source>Null</source>
        <translation>Null</translation>
    </message>
    <message id="structure.dictionary">
        <source>Dictionary</source>
        <translation>Wörterbuch</translation>
    </message>
    <message id="structure.list">
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message id="structure.date">
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message id="structure.data">
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message id="structure.duplicate_key">
        <source>The key “%1” appears more than once.</source>
        <translation>Der Schlüssel „%1“ kommt mehrfach vor.</translation>
    </message>
    <message id="structure.invalid_value">
        <source>The value of “%1” is not a valid %2.</source>
        <translation>Der Wert von „%1“ ist kein gültiger Wert vom Typ %2.</translation>
    </message>
    <message id="editor.type">
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message id="structure.copy_path">
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message id="structure.copy_key_path">
        <source>Copy Key Path</source>
        <translation>Schlüsselpfad kopieren</translation>
    </message>
    <message id="structure.one_item">
        <source>1 item</source>
        <translation>1 Element</translation>
    </message>
    <message id="structure.items">
        <source>%1 items</source>
        <translation>%1 Elemente</translation>
    </message>
    <message id="structure.add_child">
        <source>Add Item</source>
        <translation>Element hinzufügen</translation>
    </message>
    <message id="structure.delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="text.copy_value">
        <source>Copy Value</source>
        <translation>Wert kopieren</translation>
    </message>
    <message id="structure.path">
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
</context>
</TS>
