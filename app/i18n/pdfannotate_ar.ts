<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.text">
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message id="pdf.add_text">
        <source>Add a text box</source>
        <translation>إضافة مربع نص</translation>
    </message>
    <message id="pdf.highlight">
        <source>Highlight the selected text</source>
        <translation>تظليل النص المحدد</translation>
    </message>
    <message id="pdf.highlight_color">
        <source>Highlight colour</source>
        <translation>لون التظليل</translation>
    </message>
    <message id="pdf.highlight.yellow">
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
    <message id="pdf.highlight.green">
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message id="pdf.highlight.blue">
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message id="pdf.highlight.pink">
        <source>Pink</source>
        <translation>وردي</translation>
    </message>
    <message id="pdf.highlight.purple">
        <source>Purple</source>
        <translation>بنفسجي</translation>
    </message>
    <message id="pdf.delete_annotation">
        <source>Delete the selected annotation</source>
        <translation>حذف التعليق التوضيحي المحدد</translation>
    </message>
    <message id="pdf.delete_annotation_short">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="pdf.edit_text">
        <source>Edit Text</source>
        <translation>تحرير النص</translation>
    </message>
    <message id="pdf.copy_text">
        <source>Copy Text</source>
        <translation>نسخ النص</translation>
    </message>
    <message id="pdf.format_text">
        <source>Text format</source>
        <translation>تنسيق النص</translation>
    </message>
    <message id="pdf.font_size">
        <source>Font size</source>
        <translation>حجم الخط</translation>
    </message>
    <message id="pdf.point_size">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="pdf.white_fill">
        <source>White fill</source>
        <translation>تعبئة بيضاء</translation>
    </message>
    <message id="pdf.black">
        <source>Black</source>
        <translation>أسود</translation>
    </message>
    <message id="pdf.red">
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message id="pdf.blue">
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message id="pdf.green">
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
</context>
</TS>
