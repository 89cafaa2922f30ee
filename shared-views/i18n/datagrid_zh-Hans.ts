<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.copy_cell">
        <source>Copy Cell</source>
        <translation>复制单元格</translation>
    </message>
    <message id="table.copy_row">
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message id="table.copy_with_headers">
        <source>Copy with Column Titles</source>
        <translation>连同列标题复制</translation>
    </message>
    <message id="table.insert_column_left">
        <source>Insert Column Left</source>
        <translation>在左侧插入列</translation>
    </message>
    <message id="table.insert_column_right">
        <source>Insert Column Right</source>
        <translation>在右侧插入列</translation>
    </message>
    <message id="table.delete_column">
        <source>Delete Column</source>
        <translation>删除列</translation>
    </message>
    <message id="table.autofit_column">
        <source>Fit Column to Contents</source>
        <translation>按内容调整列宽</translation>
    </message>
</context>
</TS>
