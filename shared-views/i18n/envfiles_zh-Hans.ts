<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="env.show_value">
        <source>Show value</source>
        <translation>显示值</translation>
    </message>
    <message id="env.hide_value">
        <source>Hide value</source>
        <translation>隐藏值</translation>
    </message>
    <message id="quicklook.copy_key">
        <source>Copy key</source>
        <translation>复制键</translation>
    </message>
    <message id="editor.key">
        <source>Key</source>
        <translation>键</translation>
    </message>
    <message id="editor.value">
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
</TS>
