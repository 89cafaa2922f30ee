<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="table.copy_cell">
        <source>Copy Cell</source>
        <translation>Copy Cell</translation>
    </message>
    <message id="table.copy_row">
        <source>Copy Row</source>
        <translation>Copy Row</translation>
    </message>
    <message id="table.copy_with_headers">
        <source>Copy with Column Titles</source>
        <translation>Copy with Column Titles</translation>
    </message>
    <message id="table.insert_column_left">
        <source>Insert Column Left</source>
        <translation>Insert Column Left</translation>
    </message>
    <message id="table.insert_column_right">
        <source>Insert Column Right</source>
        <translation>Insert Column Right</translation>
    </message>
    <message id="table.delete_column">
        <source>Delete Column</source>
        <translation>Delete Column</translation>
    </message>
    <message id="table.autofit_column">
        <source>Fit Column to Contents</source>
        <translation>Fit Column to Contents</translation>
    </message>
</context>
</TS>
