<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="env.show_value">
        <source>Show value</source>
        <translation>Waarde tonen</translation>
    </message>
    <message id="env.hide_value">
        <source>Hide value</source>
        <translation>Waarde verbergen</translation>
    </message>
    <message id="quicklook.copy_key">
        <source>Copy key</source>
        <translation>Sleutel kopiëren</translation>
    </message>
    <message id="editor.key">
        <source>Key</source>
        <translation>Sleutel</translation>
    </message>
    <message id="editor.value">
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
</context>
</TS>
