<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="env.show_value">
        <source>Show value</source>
        <translation>Hiện giá trị</translation>
    </message>
    <message id="env.hide_value">
        <source>Hide value</source>
        <translation>Ẩn giá trị</translation>
    </message>
    <message id="quicklook.copy_key">
        <source>Copy key</source>
        <translation>Chép khóa</translation>
    </message>
    <message id="editor.key">
        <source>Key</source>
        <translation>Khóa</translation>
    </message>
    <message id="editor.value">
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
</context>
</TS>
