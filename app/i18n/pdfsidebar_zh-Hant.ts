<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.outline">
        <source>Outline</source>
        <translation>大綱</translation>
    </message>
    <message id="pdf.thumbnails">
        <source>Pages</source>
        <translation>頁面</translation>
    </message>
    <message id="pdf.empty_outline">
        <source>This document has no outline.</source>
        <translation>此文件沒有大綱。</translation>
    </message>
    <message id="pdf.no_text">
        <source>No text was found on this page.</source>
        <translation>此頁面上找不到文字。</translation>
    </message>
</context>
</TS>
