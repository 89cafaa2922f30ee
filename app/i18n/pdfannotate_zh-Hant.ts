<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.text">
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message id="pdf.add_text">
        <source>Add a text box</source>
        <translation>加入文字方塊</translation>
    </message>
    <message id="pdf.highlight">
        <source>Highlight the selected text</source>
        <translation>以螢光標示所選文字</translation>
    </message>
    <message id="pdf.highlight_color">
        <source>Highlight colour</source>
        <translation>螢光標示顏色</translation>
    </message>
    <message id="pdf.highlight.yellow">
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message id="pdf.highlight.green">
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message id="pdf.highlight.blue">
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message id="pdf.highlight.pink">
        <source>Pink</source>
        <translation>粉紅色</translation>
    </message>
    <message id="pdf.highlight.purple">
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message id="pdf.delete_annotation">
        <source>Delete the selected annotation</source>
        <translation>刪除所選註解</translation>
    </message>
    <message id="pdf.delete_annotation_short">
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message id="pdf.edit_text">
        <source>Edit Text</source>
        <translation>編輯文字</translation>
    </message>
    <message id="pdf.copy_text">
        <source>Copy Text</source>
        <translation>複製文字</translation>
    </message>
    <message id="pdf.format_text">
        <source>Text format</source>
        <translation>文字格式</translation>
    </message>
    <message id="pdf.font_size">
        <source>Font size</source>
        <translation>字型大小</translation>
    </message>
    <message id="pdf.point_size">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="pdf.white_fill">
        <source>White fill</source>
        <translation>白色填滿</translation>
    </message>
    <message id="pdf.black">
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message id="pdf.red">
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message id="pdf.blue">
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message id="pdf.green">
        <source>Green</source>
        <translation>綠色</translation>
    </message>
</context>
</TS>
