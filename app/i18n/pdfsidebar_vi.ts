<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.outline">
        <source>Outline</source>
        <translation>Mục lục</translation>
    </message>
    <message id="pdf.thumbnails">
        <source>Pages</source>
        <translation>Trang</translation>
    </message>
    <message id="pdf.empty_outline">
        <source>This document has no outline.</source>
        <translation>Tài liệu này không có mục lục.</translation>
    </message>
    <message id="pdf.no_text">
        <source>No text was found on this page.</source>
        <translation>Không tìm thấy văn bản trên trang này.</translation>
    </message>
</context>
</TS>
