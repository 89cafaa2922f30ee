<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.selected_rows">
        <source>%1 of %2 rows selected</source>
        <translation>Đã chọn %1 trên %2 hàng</translation>
    </message>
    <message id="table.stat_cycle">
        <source>Show the next numeric column</source>
        <translation>Hiện cột số tiếp theo</translation>
    </message>
    <message id="table.stat_sum">
        <source>Sum %1</source>
        <translation>Tổng %1</translation>
    </message>
    <message id="table.stat_avg">
        <source>Average %1</source>
        <translation>Trung bình %1</translation>
    </message>
    <message id="table.stat_range">
        <source>Range %1 – %2</source>
        <translation>Khoảng %1 – %2</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>Bảng trống</translation>
    </message>
</context>
</TS>
