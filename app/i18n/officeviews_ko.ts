<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="sheet.header">
        <source>First row is header</source>
        <translation>첫 행을 머리글로 사용</translation>
    </message>
    <message id="sheet.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>%1행 × %2열</translation>
    </message>
    <message id="sheet.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1행 × %2열</translation>
    </message>
    <message id="sheet.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>%1행 × %2열</translation>
    </message>
    <message id="sheet.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1행 × %2열</translation>
    </message>
    <message id="sheet.select">
        <source>Select a row to see its cells</source>
        <translation>행을 선택하면 셀이 표시됩니다</translation>
    </message>
    <message id="sheet.selected">
        <source>%1 rows selected</source>
        <translation>%1개 행 선택됨</translation>
    </message>
    <message id="sheet.previous">
        <source>Previous columns</source>
        <translation>이전 열</translation>
    </message>
    <message id="sheet.next">
        <source>Next columns</source>
        <translation>다음 열</translation>
    </message>
</context>
</TS>
