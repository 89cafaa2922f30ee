<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="text.highlight_failed">
        <source>The code could not be highlighted.</source>
        <translation>코드를 강조 표시할 수 없습니다.</translation>
    </message>
</context>
</TS>
