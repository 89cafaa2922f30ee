<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="env.show_value">
        <source>Show value</source>
        <translation>値を表示</translation>
    </message>
    <message id="env.hide_value">
        <source>Hide value</source>
        <translation>値を隠す</translation>
    </message>
    <message id="quicklook.copy_key">
        <source>Copy key</source>
        <translation>キーをコピー</translation>
    </message>
    <message id="editor.key">
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message id="editor.value">
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
</TS>
