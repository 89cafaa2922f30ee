<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.copy_cell">
        <source>Copy Cell</source>
        <translation>Chép ô</translation>
    </message>
    <message id="table.copy_row">
        <source>Copy Row</source>
        <translation>Chép hàng</translation>
    </message>
    <message id="table.copy_with_headers">
        <source>Copy with Column Titles</source>
        <translation>Chép kèm tiêu đề cột</translation>
    </message>
    <message id="table.insert_column_left">
        <source>Insert Column Left</source>
        <translation>Chèn cột bên trái</translation>
    </message>
    <message id="table.insert_column_right">
        <source>Insert Column Right</source>
        <translation>Chèn cột bên phải</translation>
    </message>
    <message id="table.delete_column">
        <source>Delete Column</source>
        <translation>Xóa cột</translation>
    </message>
    <message id="table.autofit_column">
        <source>Fit Column to Contents</source>
        <translation>Vừa cột với nội dung</translation>
    </message>
</context>
</TS>
