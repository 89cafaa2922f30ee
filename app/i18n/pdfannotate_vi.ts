<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.text">
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message id="pdf.add_text">
        <source>Add a text box</source>
        <translation>Thêm hộp văn bản</translation>
    </message>
    <message id="pdf.highlight">
        <source>Highlight the selected text</source>
        <translation>Tô sáng văn bản đã chọn</translation>
    </message>
    <message id="pdf.highlight_color">
        <source>Highlight colour</source>
        <translation>Màu tô sáng</translation>
    </message>
    <message id="pdf.highlight.yellow">
        <source>Yellow</source>
        <translation>Vàng</translation>
    </message>
    <message id="pdf.highlight.green">
        <source>Green</source>
        <translation>Lục</translation>
    </message>
    <message id="pdf.highlight.blue">
        <source>Blue</source>
        <translation>Lam</translation>
    </message>
    <message id="pdf.highlight.pink">
        <source>Pink</source>
        <translation>Hồng</translation>
    </message>
    <message id="pdf.highlight.purple">
        <source>Purple</source>
        <translation>Tím</translation>
    </message>
    <message id="pdf.delete_annotation">
        <source>Delete the selected annotation</source>
        <translation>Xóa chú thích đã chọn</translation>
    </message>
    <message id="pdf.delete_annotation_short">
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message id="pdf.edit_text">
        <source>Edit Text</source>
        <translation>Sửa văn bản</translation>
    </message>
    <message id="pdf.copy_text">
        <source>Copy Text</source>
        <translation>Chép văn bản</translation>
    </message>
    <message id="pdf.format_text">
        <source>Text format</source>
        <translation>Định dạng văn bản</translation>
    </message>
    <message id="pdf.font_size">
        <source>Font size</source>
        <translation>Cỡ chữ</translation>
    </message>
    <message id="pdf.point_size">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="pdf.white_fill">
        <source>White fill</source>
        <translation>Tô nền trắng</translation>
    </message>
    <message id="pdf.black">
        <source>Black</source>
        <translation>Đen</translation>
    </message>
    <message id="pdf.red">
        <source>Red</source>
        <translation>Đỏ</translation>
    </message>
    <message id="pdf.blue">
        <source>Blue</source>
        <translation>Lam</translation>
    </message>
    <message id="pdf.green">
        <source>Green</source>
        <translation>Lục</translation>
    </message>
</context>
</TS>
