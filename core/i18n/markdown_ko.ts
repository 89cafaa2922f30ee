<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="markdown.png_dimensions">
        <source>Image dimensions exceed PNG format limits.</source>
        <translation>이미지 크기가 PNG 형식의 한도를 초과합니다.</translation>
    </message>
</context>
</TS>
