<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.copy_cell">
        <source>Copy Cell</source>
        <translation>セルをコピー</translation>
    </message>
    <message id="table.copy_row">
        <source>Copy Row</source>
        <translation>行をコピー</translation>
    </message>
    <message id="table.copy_with_headers">
        <source>Copy with Column Titles</source>
        <translation>列見出しを含めてコピー</translation>
    </message>
    <message id="table.insert_column_left">
        <source>Insert Column Left</source>
        <translation>左に列を挿入</translation>
    </message>
    <message id="table.insert_column_right">
        <source>Insert Column Right</source>
        <translation>右に列を挿入</translation>
    </message>
    <message id="table.delete_column">
        <source>Delete Column</source>
        <translation>列を削除</translation>
    </message>
    <message id="table.autofit_column">
        <source>Fit Column to Contents</source>
        <translation>列幅を内容に合わせる</translation>
    </message>
</context>
</TS>
