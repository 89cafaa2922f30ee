<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.outline">
        <source>Outline</source>
        <translation>المخطط التفصيلي</translation>
    </message>
    <message id="pdf.thumbnails">
        <source>Pages</source>
        <translation>الصفحات</translation>
    </message>
    <message id="pdf.empty_outline">
        <source>This document has no outline.</source>
        <translation>لا يحوي هذا المستند مخططًا تفصيليًا.</translation>
    </message>
    <message id="pdf.no_text">
        <source>No text was found on this page.</source>
        <translation>لم يُعثر على نص في هذه الصفحة.</translation>
    </message>
</context>
</TS>
