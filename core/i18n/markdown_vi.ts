<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="markdown.png_dimensions">
        <source>Image dimensions exceed PNG format limits.</source>
        <translation>Kích thước ảnh vượt quá giới hạn của định dạng PNG.</translation>
    </message>
</context>
</TS>
