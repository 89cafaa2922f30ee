<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="env.show_value">
        <source>Show value</source>
        <translation>Show value</translation>
    </message>
    <message id="env.hide_value">
        <source>Hide value</source>
        <translation>Hide value</translation>
    </message>
    <message id="quicklook.copy_key">
        <source>Copy key</source>
        <translation>Copy key</translation>
    </message>
    <message id="editor.key">
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message id="editor.value">
        <source>Value</source>
        <translation>Value</translation>
    </message>
</context>
</TS>
