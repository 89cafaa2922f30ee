<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="env.show_value">
        <source>Show value</source>
        <translation>Mostrar valor</translation>
    </message>
    <message id="env.hide_value">
        <source>Hide value</source>
        <translation>Ocultar valor</translation>
    </message>
    <message id="quicklook.copy_key">
        <source>Copy key</source>
        <translation>Copiar clave</translation>
    </message>
    <message id="editor.key">
        <source>Key</source>
        <translation>Clave</translation>
    </message>
    <message id="editor.value">
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
</TS>
