<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="sheet.header">
        <source>First row is header</source>
        <translation>A primeira linha é o cabeçalho</translation>
    </message>
    <message id="sheet.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>%1 linhas × %2 colunas</translation>
    </message>
    <message id="sheet.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1 linha × %2 colunas</translation>
    </message>
    <message id="sheet.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>%1 linhas × %2 coluna</translation>
    </message>
    <message id="sheet.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1 linha × %2 coluna</translation>
    </message>
    <message id="sheet.select">
        <source>Select a row to see its cells</source>
        <translation>Selecione uma linha para ver suas células</translation>
    </message>
    <message id="sheet.selected">
        <source>%1 rows selected</source>
        <translation>%1 linhas selecionadas</translation>
    </message>
    <message id="sheet.previous">
        <source>Previous columns</source>
        <translation>Colunas anteriores</translation>
    </message>
    <message id="sheet.next">
        <source>Next columns</source>
        <translation>Próximas colunas</translation>
    </message>
</context>
</TS>
