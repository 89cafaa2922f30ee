<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="structure.string">
        <source>String</source>
        <translation>String</translation>
    </message>
    <message id="structure.number">
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message id="structure.boolean">
        <source>Boolean</source>
        <translation>Boolean</translation>
    </message>
    <message id="structure.null">
        <source>Null</source>
        <translation>Null</translation>
    </message>
    <message id="structure.dictionary">
        <source>Dictionary</source>
        <translation>Dictionary</translation>
    </message>
    <message id="structure.list">
        <source>List</source>
        <translation>List</translation>
    </message>
    <message id="structure.date">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="structure.data">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="structure.duplicate_key">
        <source>The key “%1” appears more than once.</source>
        <translation>The key “%1” appears more than once.</translation>
    </message>
    <message id="structure.invalid_value">
        <source>The value of “%1” is not a valid %2.</source>
        <translation>The value of “%1” is not a valid %2.</translation>
    </message>
    <message id="editor.type">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="structure.copy_path">
        <source>Copy Path</source>
        <translation>Copy Path</translation>
    </message>
    <message id="structure.copy_key_path">
        <source>Copy Key Path</source>
        <translation>Copy Key Path</translation>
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
        <translation>Add Item</translation>
    </message>
    <message id="structure.delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="text.copy_value">
        <source>Copy Value</source>
        <translation>Copy Value</translation>
    </message>
    <message id="structure.path">
        <source>Path</source>
        <translation>Path</translation>
    </message>
</context>
</TS>
