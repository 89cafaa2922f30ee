<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.copy_cell">
        <source>Copy Cell</source>
        <translation>Copia cella</translation>
    </message>
    <message id="table.copy_row">
        <source>Copy Row</source>
        <translation>Copia riga</translation>
    </message>
    <message id="table.copy_with_headers">
        <source>Copy with Column Titles</source>
        <translation>Copia con i titoli delle colonne</translation>
    </message>
    <message id="table.insert_column_left">
        <source>Insert Column Left</source>
        <translation>Inserisci colonna a sinistra</translation>
    </message>
    <message id="table.insert_column_right">
        <source>Insert Column Right</source>
        <translation>Inserisci colonna a destra</translation>
    </message>
    <message id="table.delete_column">
        <source>Delete Column</source>
        <translation>Elimina colonna</translation>
    </message>
    <message id="table.autofit_column">
        <source>Fit Column to Contents</source>
        <translation>Adatta colonna al contenuto</translation>
    </message>
</context>
</TS>
