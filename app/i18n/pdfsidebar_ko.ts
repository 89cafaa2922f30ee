<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.outline">
        <source>Outline</source>
        <translation>개요</translation>
    </message>
    <message id="pdf.thumbnails">
        <source>Pages</source>
        <translation>페이지</translation>
    </message>
    <message id="pdf.empty_outline">
        <source>This document has no outline.</source>
        <translation>이 문서에는 개요가 없습니다.</translation>
    </message>
    <message id="pdf.no_text">
        <source>No text was found on this page.</source>
        <translation>이 페이지에서 텍스트를 찾지 못했습니다.</translation>
    </message>
</context>
</TS>
