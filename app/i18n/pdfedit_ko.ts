<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdfedit.syntax">
        <source>The PDF file is not in the form the editor can read.</source>
        <translation>PDF 파일이 편집기에서 읽을 수 있는 형식이 아닙니다.</translation>
    </message>
    <message id="pdfedit.unsupported_stream">
        <source>The PDF file uses a structure the editor does not support.</source>
        <translation>PDF 파일이 편집기에서 지원하지 않는 구조를 사용합니다.</translation>
    </message>
    <message id="pdfedit.invalid_font">
        <source>The text uses a font the editor cannot work with.</source>
        <translation>텍스트가 편집기에서 다룰 수 없는 글꼴을 사용합니다.</translation>
    </message>
    <message id="pdfedit.invalid_graphics_state">
        <source>The page draws in a way the editor cannot follow.</source>
        <translation>페이지가 편집기에서 따라갈 수 없는 방식으로 그려져 있습니다.</translation>
    </message>
    <message id="pdfedit.invalid_reference">
        <source>The PDF file refers to an object that is not where it should be.</source>
        <translation>PDF 파일이 올바른 위치에 없는 개체를 참조합니다.</translation>
    </message>
    <message id="pdfedit.compression">
        <source>Compressed data in the PDF file could not be unpacked or packed.</source>
        <translation>PDF 파일의 압축 데이터를 풀거나 압축할 수 없습니다.</translation>
    </message>
</context>
</TS>
