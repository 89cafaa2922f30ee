<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="sheet.header">
        <source>First row is header</source>
        <translation>Первая строка — заголовок</translation>
    </message>
    <message id="sheet.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>Строк: %1 × столбцов: %2</translation>
    </message>
    <message id="sheet.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1 строка × столбцов: %2</translation>
    </message>
    <message id="sheet.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>Строк: %1 × %2 столбец</translation>
    </message>
    <message id="sheet.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1 строка × %2 столбец</translation>
    </message>
    <message id="sheet.select">
        <source>Select a row to see its cells</source>
        <translation>Выберите строку, чтобы увидеть её ячейки</translation>
    </message>
    <message id="sheet.selected">
        <source>%1 rows selected</source>
        <translation>Выбрано строк: %1</translation>
    </message>
    <message id="sheet.previous">
        <source>Previous columns</source>
        <translation>Предыдущие столбцы</translation>
    </message>
    <message id="sheet.next">
        <source>Next columns</source>
        <translation>Следующие столбцы</translation>
    </message>
</context>
</TS>
