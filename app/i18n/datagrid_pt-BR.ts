<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.selected_rows">
        <source>%1 of %2 rows selected</source>
        <translation>%1 de %2 linhas selecionadas</translation>
    </message>
    <message id="table.stat_cycle">
        <source>Show the next numeric column</source>
        <translation>Mostrar a próxima coluna numérica</translation>
    </message>
    <message id="table.stat_sum">
        <source>Sum %1</source>
        <translation>Soma %1</translation>
    </message>
    <message id="table.stat_avg">
        <source>Average %1</source>
        <translation>Média %1</translation>
    </message>
    <message id="table.stat_range">
        <source>Range %1 – %2</source>
        <translation>Intervalo %1 – %2</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>Tabela vazia</translation>
    </message>
</context>
</TS>
