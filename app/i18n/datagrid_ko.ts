<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.selected_rows">
        <source>%1 of %2 rows selected</source>
        <translation>%2개 행 중 %1개 선택됨</translation>
    </message>
    <message id="table.stat_cycle">
        <source>Show the next numeric column</source>
        <translation>다음 숫자 열 표시</translation>
    </message>
    <message id="table.stat_sum">
        <source>Sum %1</source>
        <translation>합계 %1</translation>
    </message>
    <message id="table.stat_avg">
        <source>Average %1</source>
        <translation>평균 %1</translation>
    </message>
    <message id="table.stat_range">
        <source>Range %1 – %2</source>
        <translation>범위 %1 – %2</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>빈 표</translation>
    </message>
</context>
</TS>
