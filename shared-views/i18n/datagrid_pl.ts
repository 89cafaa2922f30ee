<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.copy_cell">
        <source>Copy Cell</source>
        <translation>Skopiuj komórkę</translation>
    </message>
    <message id="table.copy_row">
        <source>Copy Row</source>
        <translation>Skopiuj wiersz</translation>
    </message>
    <message id="table.copy_with_headers">
        <source>Copy with Column Titles</source>
        <translation>Skopiuj z nagłówkami kolumn</translation>
    </message>
    <message id="table.insert_column_left">
        <source>Insert Column Left</source>
        <translation>Wstaw kolumnę po lewej</translation>
    </message>
    <message id="table.insert_column_right">
        <source>Insert Column Right</source>
        <translation>Wstaw kolumnę po prawej</translation>
    </message>
    <message id="table.delete_column">
        <source>Delete Column</source>
        <translation>Usuń kolumnę</translation>
    </message>
    <message id="table.autofit_column">
        <source>Fit Column to Contents</source>
        <translation>Dopasuj kolumnę do zawartości</translation>
    </message>
</context>
</TS>
