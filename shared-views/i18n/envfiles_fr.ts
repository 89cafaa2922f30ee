<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="env.show_value">
        <source>Show value</source>
        <translation>Afficher la valeur</translation>
    </message>
    <message id="env.hide_value">
        <source>Hide value</source>
        <translation>Masquer la valeur</translation>
    </message>
    <message id="quicklook.copy_key">
        <source>Copy key</source>
        <translation>Copier la clé</translation>
    </message>
    <message id="editor.key">
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message id="editor.value">
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
</TS>
