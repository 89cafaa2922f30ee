<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.copy_cell">
        <source>Copy Cell</source>
        <translation>Copier la cellule</translation>
    </message>
    <message id="table.copy_row">
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message id="table.copy_with_headers">
        <source>Copy with Column Titles</source>
        <translation>Copier avec les titres de colonnes</translation>
    </message>
    <message id="table.insert_column_left">
        <source>Insert Column Left</source>
        <translation>Insérer une colonne à gauche</translation>
    </message>
    <message id="table.insert_column_right">
        <source>Insert Column Right</source>
        <translation>Insérer une colonne à droite</translation>
    </message>
    <message id="table.delete_column">
        <source>Delete Column</source>
        <translation>Supprimer la colonne</translation>
    </message>
    <message id="table.autofit_column">
        <source>Fit Column to Contents</source>
        <translation>Ajuster la colonne au contenu</translation>
    </message>
</context>
</TS>
