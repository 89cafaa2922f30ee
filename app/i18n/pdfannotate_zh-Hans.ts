<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.text">
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message id="pdf.add_text">
        <source>Add a text box</source>
        <translation>添加文本框</translation>
    </message>
    <message id="pdf.highlight">
        <source>Highlight the selected text</source>
        <translation>高亮所选文本</translation>
    </message>
    <message id="pdf.highlight_color">
        <source>Highlight colour</source>
        <translation>高亮颜色</translation>
    </message>
    <message id="pdf.highlight.yellow">
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message id="pdf.highlight.green">
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message id="pdf.highlight.blue">
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message id="pdf.highlight.pink">
        <source>Pink</source>
        <translation>粉色</translation>
    </message>
    <message id="pdf.highlight.purple">
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message id="pdf.delete_annotation">
        <source>Delete the selected annotation</source>
        <translation>删除所选批注</translation>
    </message>
    <message id="pdf.delete_annotation_short">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="pdf.edit_text">
        <source>Edit Text</source>
        <translation>编辑文本</translation>
    </message>
    <message id="pdf.copy_text">
        <source>Copy Text</source>
        <translation>复制文本</translation>
    </message>
    <message id="pdf.format_text">
        <source>Text format</source>
        <translation>文本格式</translation>
    </message>
    <message id="pdf.font_size">
        <source>Font size</source>
        <translation>字号</translation>
    </message>
    <message id="pdf.point_size">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="pdf.white_fill">
        <source>White fill</source>
        <translation>白色填充</translation>
    </message>
    <message id="pdf.black">
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message id="pdf.red">
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message id="pdf.blue">
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message id="pdf.green">
        <source>Green</source>
        <translation>绿色</translation>
    </message>
</context>
</TS>
