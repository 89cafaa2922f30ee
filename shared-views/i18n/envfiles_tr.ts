<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="env.show_value">
        <source>Show value</source>
        <translation>Değeri göster</translation>
    </message>
    <message id="env.hide_value">
        <source>Hide value</source>
        <translation>Değeri gizle</translation>
    </message>
    <message id="quicklook.copy_key">
        <source>Copy key</source>
        <translation>Anahtarı kopyala</translation>
    </message>
    <message id="editor.key">
        <source>Key</source>
        <translation>Anahtar</translation>
    </message>
    <message id="editor.value">
        <source>Value</source>
        <translation>Değer</translation>
    </message>
</context>
</TS>
