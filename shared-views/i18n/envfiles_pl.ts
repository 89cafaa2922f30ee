<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="env.show_value">
        <source>Show value</source>
        <translation>Pokaż wartość</translation>
    </message>
    <message id="env.hide_value">
        <source>Hide value</source>
        <translation>Ukryj wartość</translation>
    </message>
    <message id="quicklook.copy_key">
        <source>Copy key</source>
        <translation>Skopiuj klucz</translation>
    </message>
    <message id="editor.key">
        <source>Key</source>
        <translation>Klucz</translation>
    </message>
    <message id="editor.value">
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
</context>
</TS>
