<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.copy_cell">
        <source>Copy Cell</source>
        <translation>Cel kopiëren</translation>
    </message>
    <message id="table.copy_row">
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message id="table.copy_with_headers">
        <source>Copy with Column Titles</source>
        <translation>Kopiëren met kolomtitels</translation>
    </message>
    <message id="table.insert_column_left">
        <source>Insert Column Left</source>
        <translation>Kolom links invoegen</translation>
    </message>
    <message id="table.insert_column_right">
        <source>Insert Column Right</source>
        <translation>Kolom rechts invoegen</translation>
    </message>
    <message id="table.delete_column">
        <source>Delete Column</source>
        <translation>Kolom verwijderen</translation>
    </message>
    <message id="table.autofit_column">
        <source>Fit Column to Contents</source>
        <translation>Kolom aan inhoud aanpassen</translation>
    </message>
</context>
</TS>
