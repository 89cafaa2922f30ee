<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.outline">
        <source>Outline</source>
        <translation>Ana Hat</translation>
    </message>
    <message id="pdf.thumbnails">
        <source>Pages</source>
        <translation>Sayfalar</translation>
    </message>
    <message id="pdf.empty_outline">
        <source>This document has no outline.</source>
        <translation>Bu belgenin ana hattı yok.</translation>
    </message>
    <message id="pdf.no_text">
        <source>No text was found on this page.</source>
        <translation>Bu sayfada metin bulunamadı.</translation>
    </message>
</context>
</TS>
