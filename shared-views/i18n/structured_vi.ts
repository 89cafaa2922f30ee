<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="structure.string">
        <source>String</source>
        <translation>Chuỗi</translation>
    </message>
    <message id="structure.number">
        <source>Number</source>
        <translation>Số</translation>
    </message>
    <message id="structure.boolean">
        <source>Boolean</source>
        <translation>Boolean</translation>
    </message>
    <message id="structure.null">
        <source>Null</source>
        <translation>Null</translation>
    </message>
    <message id="structure.dictionary">
        <source>Dictionary</source>
        <translation>Từ điển</translation>
    </message>
    <message id="structure.list">
        <source>List</source>
        <translation>Danh sách</translation>
    </message>
    <message id="structure.date">
        <source>Date</source>
        <translation>Ngày</translation>
    </message>
    <message id="structure.data">
        <source>Data</source>
        <translation>Dữ liệu</translation>
    </message>
    <message id="structure.duplicate_key">
        <source>The key “%1” appears more than once.</source>
        <translation>Khóa “%1” xuất hiện nhiều lần.</translation>
    </message>
    <message id="structure.invalid_value">
        <source>The value of “%1” is not a valid %2.</source>
        <translation>Giá trị của “%1” không phải là %2 hợp lệ.</translation>
    </message>
    <message id="editor.type">
        <source>Type</source>
        <translation>Kiểu</translation>
    </message>
    <message id="structure.copy_path">
        <source>Copy Path</source>
        <translation>Chép đường dẫn</translation>
    </message>
    <message id="structure.copy_key_path">
        <source>Copy Key Path</source>
        <translation>Chép đường dẫn khóa</translation>
    </message>
    <message id="structure.one_item">
        <source>1 item</source>
        <translation>1 mục</translation>
    </message>
    <message id="structure.items">
        <source>%1 items</source>
        <translation>%1 mục</translation>
    </message>
    <message id="structure.add_child">
        <source>Add Item</source>
        <translation>Thêm mục</translation>
    </message>
    <message id="structure.delete">
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message id="text.copy_value">
        <source>Copy Value</source>
        <translation>Chép giá trị</translation>
    </message>
    <message id="structure.path">
        <source>Path</source>
        <translation>Đường dẫn</translation>
    </message>
</context>
</TS>
