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
    <message id="table.selected_rows">
        <source>%1 of %2 rows selected</source>
        <translation>%1 of %2 rows selected</translation>
    </message>
    <message id="table.stat_cycle">
        <source>Show the next numeric column</source>
        <translation>Show the next numeric column</translation>
    </message>
    <message id="table.stat_sum">
        <source>Sum %1</source>
        <translation>Sum %1</translation>
    </message>
    <message id="table.stat_avg">
        <source>Average %1</source>
        <translation>Average %1</translation>
    </message>
    <message id="table.stat_range">
        <source>Range %1 – %2</source>
        <translation>Range %1 – %2</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>Empty Table</translation>
    </message>
</context>
</TS>
