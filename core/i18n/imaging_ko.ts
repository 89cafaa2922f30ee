<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="imaging.vision_failed">
        <source>The image could not be analysed.</source>
        <translation>이미지를 분석할 수 없습니다.</translation>
    </message>
</context>
</TS>
