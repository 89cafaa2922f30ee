<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="office.invalid_links">
        <source>The document's internal links are damaged or point outside the document.</source>
        <translation>Внутренние ссылки документа повреждены или указывают за его пределы.</translation>
    </message>
    <message id="sheet.invalid">
        <source>The spreadsheet is damaged or uses a structure that cannot be read.</source>
        <translation>Электронная таблица повреждена или использует нечитаемую структуру.</translation>
    </message>
    <message id="sheet.bad_path">
        <source>The spreadsheet refers to a worksheet that is missing or lies outside the workbook.</source>
        <translation>Электронная таблица ссылается на лист, который отсутствует или находится вне книги.</translation>
    </message>
    <message id="sheet.empty">
        <source>The spreadsheet contains no worksheets.</source>
        <translation>В электронной таблице нет листов.</translation>
    </message>
    <message id="sheet.export_large">
        <source>The selection is too large to export. Select fewer rows and try again.</source>
        <translation>Выделение слишком велико для экспорта. Выделите меньше строк и повторите попытку.</translation>
    </message>
</context>
</TS>
