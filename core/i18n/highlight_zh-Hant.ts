<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="text.highlight_failed">
        <source>The code could not be highlighted.</source>
        <translation>無法以醒目色彩標示程式碼。</translation>
    </message>
</context>
</TS>
