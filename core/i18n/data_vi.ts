<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.invalid_quotes">
        <source>The table has a quoted value that is not closed properly.</source>
        <translation>Bảng có một giá trị trong dấu ngoặc kép không được đóng đúng cách.</translation>
    </message>
    <message id="structure.line_error">
        <source>Line %1 is not valid JSON: %2</source>
        <translation>Dòng %1 không phải JSON hợp lệ: %2</translation>
    </message>
    <message id="structure.plist_unsupported">
        <source>This data cannot be saved as a property list.</source>
        <translation>Không thể lưu dữ liệu này thành danh sách thuộc tính.</translation>
    </message>
</context>
</TS>
