<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.load_failed">
        <source>Could not open the file</source>
        <translation>파일을 열 수 없습니다</translation>
    </message>
</context>
</TS>
