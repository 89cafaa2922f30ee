<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="text.highlight_failed">
        <source>The code could not be highlighted.</source>
        <translation>无法高亮显示代码。</translation>
    </message>
</context>
</TS>
