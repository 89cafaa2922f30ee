<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.copy_cell">
        <source>Copy Cell</source>
        <translation>셀 복사</translation>
    </message>
    <message id="table.copy_row">
        <source>Copy Row</source>
        <translation>행 복사</translation>
    </message>
    <message id="table.copy_with_headers">
        <source>Copy with Column Titles</source>
        <translation>열 제목과 함께 복사</translation>
    </message>
    <message id="table.insert_column_left">
        <source>Insert Column Left</source>
        <translation>왼쪽에 열 삽입</translation>
    </message>
    <message id="table.insert_column_right">
        <source>Insert Column Right</source>
        <translation>오른쪽에 열 삽입</translation>
    </message>
    <message id="table.delete_column">
        <source>Delete Column</source>
        <translation>열 삭제</translation>
    </message>
    <message id="table.autofit_column">
        <source>Fit Column to Contents</source>
        <translation>열 너비를 내용에 맞추기</translation>
    </message>
</context>
</TS>
