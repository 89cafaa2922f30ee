<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="env.show_value">
        <source>Show value</source>
        <translation>إظهار القيمة</translation>
    </message>
    <message id="env.hide_value">
        <source>Hide value</source>
        <translation>إخفاء القيمة</translation>
    </message>
    <message id="quicklook.copy_key">
        <source>Copy key</source>
        <translation>نسخ المفتاح</translation>
    </message>
    <message id="editor.key">
        <source>Key</source>
        <translation>المفتاح</translation>
    </message>
    <message id="editor.value">
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
</context>
</TS>
