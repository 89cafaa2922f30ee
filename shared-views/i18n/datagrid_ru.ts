<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.copy_cell">
        <source>Copy Cell</source>
        <translation>Копировать ячейку</translation>
    </message>
    <message id="table.copy_row">
        <source>Copy Row</source>
        <translation>Копировать строку</translation>
    </message>
    <message id="table.copy_with_headers">
        <source>Copy with Column Titles</source>
        <translation>Копировать с заголовками столбцов</translation>
    </message>
    <message id="table.insert_column_left">
        <source>Insert Column Left</source>
        <translation>Вставить столбец слева</translation>
    </message>
    <message id="table.insert_column_right">
        <source>Insert Column Right</source>
        <translation>Вставить столбец справа</translation>
    </message>
    <message id="table.delete_column">
        <source>Delete Column</source>
        <translation>Удалить столбец</translation>
    </message>
    <message id="table.autofit_column">
        <source>Fit Column to Contents</source>
        <translation>Подогнать столбец по содержимому</translation>
    </message>
</context>
</TS>
