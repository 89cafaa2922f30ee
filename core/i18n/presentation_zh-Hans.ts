<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="presentation.invalid">
        <source>The presentation is damaged or uses a structure that cannot be read.</source>
        <translation>演示文稿已损坏或使用了无法读取的结构。</translation>
    </message>
    <message id="presentation.chart">
        <source>Chart</source>
        <translation>图表</translation>
    </message>
    <message id="presentation.image">
        <source>A picture in the presentation could not be decoded.</source>
        <translation>无法解码演示文稿中的图片。</translation>
    </message>
</context>
</TS>
