<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="sheet.header">
        <source>First row is header</source>
        <translation>Hàng đầu là tiêu đề</translation>
    </message>
    <message id="sheet.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>%1 hàng × %2 cột</translation>
    </message>
    <message id="sheet.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1 hàng × %2 cột</translation>
    </message>
    <message id="sheet.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>%1 hàng × %2 cột</translation>
    </message>
    <message id="sheet.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1 hàng × %2 cột</translation>
    </message>
    <message id="sheet.select">
        <source>Select a row to see its cells</source>
        <translation>Chọn một hàng để xem các ô của nó</translation>
    </message>
    <message id="sheet.selected">
        <source>%1 rows selected</source>
        <translation>Đã chọn %1 hàng</translation>
    </message>
    <message id="sheet.previous">
        <source>Previous columns</source>
        <translation>Các cột trước</translation>
    </message>
    <message id="sheet.next">
        <source>Next columns</source>
        <translation>Các cột tiếp theo</translation>
    </message>
</context>
</TS>
