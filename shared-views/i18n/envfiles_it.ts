<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="env.show_value">
        <source>Show value</source>
        <translation>Mostra valore</translation>
    </message>
    <message id="env.hide_value">
        <source>Hide value</source>
        <translation>Nascondi valore</translation>
    </message>
    <message id="quicklook.copy_key">
        <source>Copy key</source>
        <translation>Copia chiave</translation>
    </message>
    <message id="editor.key">
        <source>Key</source>
        <translation>Chiave</translation>
    </message>
    <message id="editor.value">
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
</TS>
