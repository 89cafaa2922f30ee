<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="env.show_value">
        <source>Show value</source>
        <translation>Показать значение</translation>
    </message>
    <message id="env.hide_value">
        <source>Hide value</source>
        <translation>Скрыть значение</translation>
    </message>
    <message id="quicklook.copy_key">
        <source>Copy key</source>
        <translation>Копировать ключ</translation>
    </message>
    <message id="editor.key">
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
    <message id="editor.value">
        <source>Value</source>
        <translation>Значение</translation>
    </message>
</context>
</TS>
