<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="md.rich_text_copied">
        <source>Rich text copied</source>
        <translation>已複製格式化文字</translation>
    </message>
</context>
</TS>
