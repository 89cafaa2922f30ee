<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.selected_rows">
        <source>%1 of %2 rows selected</source>
        <translation>%1 من %2 صفوف محددة</translation>
    </message>
    <message id="table.stat_cycle">
        <source>Show the next numeric column</source>
        <translation>عرض العمود الرقمي التالي</translation>
    </message>
    <message id="table.stat_sum">
        <source>Sum %1</source>
        <translation>المجموع %1</translation>
    </message>
    <message id="table.stat_avg">
        <source>Average %1</source>
        <translation>المتوسط %1</translation>
    </message>
    <message id="table.stat_range">
        <source>Range %1 – %2</source>
        <translation>المدى %1 – %2</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>جدول فارغ</translation>
    </message>
</context>
</TS>
