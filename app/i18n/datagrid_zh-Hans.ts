<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.selected_rows">
        <source>%1 of %2 rows selected</source>
        <translation>已选择 %1 行，共 %2 行</translation>
    </message>
    <message id="table.stat_cycle">
        <source>Show the next numeric column</source>
        <translation>显示下一个数值列</translation>
    </message>
    <message id="table.stat_sum">
        <source>Sum %1</source>
        <translation>总和 %1</translation>
    </message>
    <message id="table.stat_avg">
        <source>Average %1</source>
        <translation>平均值 %1</translation>
    </message>
    <message id="table.stat_range">
        <source>Range %1 – %2</source>
        <translation>范围 %1 – %2</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>空表格</translation>
    </message>
</context>
</TS>
