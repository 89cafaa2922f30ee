<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="env.show_value">
        <source>Show value</source>
        <translation>Wert anzeigen</translation>
    </message>
    <message id="env.hide_value">
        <source>Hide value</source>
        <translation>Wert ausblenden</translation>
    </message>
    <message id="quicklook.copy_key">
        <source>Copy key</source>
        <translation>Schlüssel kopieren</translation>
    </message>
    <message id="editor.key">
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message id="editor.value">
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
</TS>
