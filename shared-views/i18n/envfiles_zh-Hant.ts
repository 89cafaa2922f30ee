<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="env.show_value">
        <source>Show value</source>
        <translation>顯示值</translation>
    </message>
    <message id="env.hide_value">
        <source>Hide value</source>
        <translation>隱藏值</translation>
    </message>
    <message id="quicklook.copy_key">
        <source>Copy key</source>
        <translation>複製鍵</translation>
    </message>
    <message id="editor.key">
        <source>Key</source>
        <translation>鍵</translation>
    </message>
    <message id="editor.value">
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
</TS>
