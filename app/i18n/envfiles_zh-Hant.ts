<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="env.remove">
        <source>Remove row</source>
        <translation>移除列</translation>
    </message>
</context>
</TS>
