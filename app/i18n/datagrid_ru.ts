<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.selected_rows">
        <source>%1 of %2 rows selected</source>
        <translation>Выбрано строк: %1 из %2</translation>
    </message>
    <message id="table.stat_cycle">
        <source>Show the next numeric column</source>
        <translation>Показать следующий числовой столбец</translation>
    </message>
    <message id="table.stat_sum">
        <source>Sum %1</source>
        <translation>Сумма %1</translation>
    </message>
    <message id="table.stat_avg">
        <source>Average %1</source>
        <translation>Среднее %1</translation>
    </message>
    <message id="table.stat_range">
        <source>Range %1 – %2</source>
        <translation>Диапазон %1 – %2</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>Пустая таблица</translation>
    </message>
</context>
</TS>
