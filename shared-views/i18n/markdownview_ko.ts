<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="md.table_copied">
        <source>Table copied</source>
        <translation>표를 복사했습니다</translation>
    </message>
</context>
</TS>
