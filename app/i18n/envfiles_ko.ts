<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="env.remove">
        <source>Remove row</source>
        <translation>행 제거</translation>
    </message>
</context>
</TS>
