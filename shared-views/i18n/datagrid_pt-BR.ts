<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.copy_cell">
        <source>Copy Cell</source>
        <translation>Copiar célula</translation>
    </message>
    <message id="table.copy_row">
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message id="table.copy_with_headers">
        <source>Copy with Column Titles</source>
        <translation>Copiar com títulos das colunas</translation>
    </message>
    <message id="table.insert_column_left">
        <source>Insert Column Left</source>
        <translation>Inserir coluna à esquerda</translation>
    </message>
    <message id="table.insert_column_right">
        <source>Insert Column Right</source>
        <translation>Inserir coluna à direita</translation>
    </message>
    <message id="table.delete_column">
        <source>Delete Column</source>
        <translation>Excluir coluna</translation>
    </message>
    <message id="table.autofit_column">
        <source>Fit Column to Contents</source>
        <translation>Ajustar coluna ao conteúdo</translation>
    </message>
</context>
</TS>
