<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.copy_cell">
        <source>Copy Cell</source>
        <translation>複製儲存格</translation>
    </message>
    <message id="table.copy_row">
        <source>Copy Row</source>
        <translation>複製列</translation>
    </message>
    <message id="table.copy_with_headers">
        <source>Copy with Column Titles</source>
        <translation>連同欄標題一起複製</translation>
    </message>
    <message id="table.insert_column_left">
        <source>Insert Column Left</source>
        <translation>在左側插入欄</translation>
    </message>
    <message id="table.insert_column_right">
        <source>Insert Column Right</source>
        <translation>在右側插入欄</translation>
    </message>
    <message id="table.delete_column">
        <source>Delete Column</source>
        <translation>刪除欄</translation>
    </message>
    <message id="table.autofit_column">
        <source>Fit Column to Contents</source>
        <translation>依內容調整欄寬</translation>
    </message>
</context>
</TS>
