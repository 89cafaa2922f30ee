<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="structure.string">
        <source>String</source>
        <translation>Ciąg znaków</translation>
    </message>
    <message id="structure.number">
        <source>Number</source>
        <translation>Liczba</translation>
    </message>
    <message id="structure.boolean">
        <source>Boolean</source>
        <translation>Wartość logiczna</translation>
    </message>
    <message id="structure.null">
        <source>Null</source>
        <translation>Null</translation>
    </message>
    <message id="structure.dictionary">
        <source>Dictionary</source>
        <translation>Słownik</translation>
    </message>
    <message id="structure.list">
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message id="structure.date">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="structure.data">
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message id="structure.duplicate_key">
        <source>The key “%1” appears more than once.</source>
        <translation>Klucz „%1” występuje więcej niż raz.</translation>
    </message>
    <message id="structure.invalid_value">
        <source>The value of “%1” is not a valid %2.</source>
        <translation>Wartość „%1” nie jest prawidłowym typem %2.</translation>
    </message>
    <message id="editor.type">
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message id="structure.copy_path">
        <source>Copy Path</source>
        <translation>Skopiuj ścieżkę</translation>
    </message>
    <message id="structure.copy_key_path">
        <source>Copy Key Path</source>
        <translation>Skopiuj ścieżkę klucza</translation>
    </message>
    <message id="structure.one_item">
        <source>1 item</source>
        <translation>1 element</translation>
    </message>
    <message id="structure.items">
        <source>%1 items</source>
        <translation>Elementy: %1</translation>
    </message>
    <message id="structure.add_child">
        <source>Add Item</source>
        <translation>Dodaj element</translation>
    </message>
    <message id="structure.delete">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="text.copy_value">
        <source>Copy Value</source>
        <translation>Skopiuj wartość</translation>
    </message>
    <message id="structure.path">
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
</context>
</TS>
