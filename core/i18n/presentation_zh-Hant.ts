<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="presentation.invalid">
        <source>The presentation is damaged or uses a structure that cannot be read.</source>
        <translation>簡報已損毀或使用無法讀取的結構。</translation>
    </message>
    <message id="presentation.chart">
        <source>Chart</source>
        <translation>圖表</translation>
    </message>
    <message id="presentation.image">
        <source>A picture in the presentation could not be decoded.</source>
        <translation>無法解碼簡報中的圖片。</translation>
    </message>
</context>
</TS>
