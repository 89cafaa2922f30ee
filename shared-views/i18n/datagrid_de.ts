<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.copy_cell">
        <source>Copy Cell</source>
        <translation>Zelle kopieren</translation>
    </message>
    <message id="table.copy_row">
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message id="table.copy_with_headers">
        <source>Copy with Column Titles</source>
        <translation>Mit Spaltentiteln kopieren</translation>
    </message>
    <message id="table.insert_column_left">
        <source>Insert Column Left</source>
        <translation>Spalte links einfügen</translation>
    </message>
    <message id="table.insert_column_right">
        <source>Insert Column Right</source>
        <translation>Spalte rechts einfügen</translation>
    </message>
    <message id="table.delete_column">
        <source>Delete Column</source>
        <translation>Spalte löschen</translation>
    </message>
    <message id="table.autofit_column">
        <source>Fit Column to Contents</source>
        <translation>Spaltenbreite an Inhalt anpassen</translation>
    </message>
</context>
</TS>
