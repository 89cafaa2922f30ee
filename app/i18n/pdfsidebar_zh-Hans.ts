<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.outline">
        <source>Outline</source>
        <translation>大纲</translation>
    </message>
    <message id="pdf.thumbnails">
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message id="pdf.empty_outline">
        <source>This document has no outline.</source>
        <translation>此文档没有大纲。</translation>
    </message>
    <message id="pdf.no_text">
        <source>No text was found on this page.</source>
        <translation>此页面上未找到文本。</translation>
    </message>
</context>
</TS>
