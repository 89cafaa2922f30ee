<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="structure.string">
        <source>String</source>
        <translation>Chaîne</translation>
    </message>
    <message id="structure.number">
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message id="structure.boolean">
        <source>Boolean</source>
        <translation>Booléen</translation>
    </message>
    <message id="structure.null">
        <source>Null</source>
        <translation>Null</translation>
    </message>
    <message id="structure.dictionary">
        <source>Dictionary</source>
        <translation>Dictionnaire</translation>
    </message>
    <message id="structure.list">
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message id="structure.date">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="structure.data">
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message id="structure.duplicate_key">
        <source>The key “%1” appears more than once.</source>
        <translation>La clé « %1 » apparaît plusieurs fois.</translation>
    </message>
    <message id="structure.invalid_value">
        <source>The value of “%1” is not a valid %2.</source>
        <translation>La valeur de « %1 » n’est pas un %2 valide.</translation>
    </message>
    <message id="editor.type">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="structure.copy_path">
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message id="structure.copy_key_path">
        <source>Copy Key Path</source>
        <translation>Copier le chemin de la clé</translation>
    </message>
    <message id="structure.one_item">
        <source>1 item</source>
        <translation>1 élément</translation>
    </message>
    <message id="structure.items">
        <source>%1 items</source>
        <translation>%1 éléments</translation>
    </message>
    <message id="structure.add_child">
        <source>Add Item</source>
        <translation>Ajouter un élément</translation>
    </message>
    <message id="structure.delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="text.copy_value">
        <source>Copy Value</source>
        <translation>Copier la valeur</translation>
    </message>
    <message id="structure.path">
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
</context>
</TS>
