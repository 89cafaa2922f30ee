<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.text">
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message id="pdf.add_text">
        <source>Add a text box</source>
        <translation>텍스트 상자 추가</translation>
    </message>
    <message id="pdf.highlight">
        <source>Highlight the selected text</source>
        <translation>선택한 텍스트 강조</translation>
    </message>
    <message id="pdf.highlight_color">
        <source>Highlight colour</source>
        <translation>강조 색</translation>
    </message>
    <message id="pdf.highlight.yellow">
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message id="pdf.highlight.green">
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message id="pdf.highlight.blue">
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message id="pdf.highlight.pink">
        <source>Pink</source>
        <translation>분홍</translation>
    </message>
    <message id="pdf.highlight.purple">
        <source>Purple</source>
        <translation>보라</translation>
    </message>
    <message id="pdf.delete_annotation">
        <source>Delete the selected annotation</source>
        <translation>선택한 주석 삭제</translation>
    </message>
    <message id="pdf.delete_annotation_short">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="pdf.edit_text">
        <source>Edit Text</source>
        <translation>텍스트 편집</translation>
    </message>
    <message id="pdf.copy_text">
        <source>Copy Text</source>
        <translation>텍스트 복사</translation>
    </message>
    <message id="pdf.format_text">
        <source>Text format</source>
        <translation>텍스트 서식</translation>
    </message>
    <message id="pdf.font_size">
        <source>Font size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message id="pdf.point_size">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="pdf.white_fill">
        <source>White fill</source>
        <translation>흰색 채우기</translation>
    </message>
    <message id="pdf.black">
        <source>Black</source>
        <translation>검정</translation>
    </message>
    <message id="pdf.red">
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message id="pdf.blue">
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message id="pdf.green">
        <source>Green</source>
        <translation>초록</translation>
    </message>
</context>
</TS>
