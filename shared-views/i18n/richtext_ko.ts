<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="md.rich_text_copied">
        <source>Rich text copied</source>
        <translation>서식 있는 텍스트를 복사했습니다</translation>
    </message>
</context>
</TS>
