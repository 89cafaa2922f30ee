<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="env.show_value">
        <source>Show value</source>
        <translation>값 표시</translation>
    </message>
    <message id="env.hide_value">
        <source>Hide value</source>
        <translation>값 숨기기</translation>
    </message>
    <message id="quicklook.copy_key">
        <source>Copy key</source>
        <translation>키 복사</translation>
    </message>
    <message id="editor.key">
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message id="editor.value">
        <source>Value</source>
        <translation>값</translation>
    </message>
</context>
</TS>
