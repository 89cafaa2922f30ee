<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.selected_rows">
        <source>%1 of %2 rows selected</source>
        <translation>%2 行中 %1 行を選択</translation>
    </message>
    <message id="table.stat_cycle">
        <source>Show the next numeric column</source>
        <translation>次の数値列を表示</translation>
    </message>
    <message id="table.stat_sum">
        <source>Sum %1</source>
        <translation>合計 %1</translation>
    </message>
    <message id="table.stat_avg">
        <source>Average %1</source>
        <translation>平均 %1</translation>
    </message>
    <message id="table.stat_range">
        <source>Range %1 – %2</source>
        <translation>範囲 %1 – %2</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>空のテーブル</translation>
    </message>
</context>
</TS>
