<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="sheet.row_number">
        <source>Row</source>
        <translation>Строка</translation>
    </message>
    <message id="sheet.copy_csv">
        <source>Copy as CSV</source>
        <translation>Копировать как CSV</translation>
    </message>
    <message id="sheet.copy_md">
        <source>Copy as Markdown</source>
        <translation>Копировать как Markdown</translation>
    </message>
    <message id="sheet.export_csv">
        <source>Export as CSV…</source>
        <translation>Экспорт в CSV…</translation>
    </message>
    <message id="sheet.export_md">
        <source>Export as Markdown…</source>
        <translation>Экспорт в Markdown…</translation>
    </message>
    <message id="presentation.position">
        <source>Slide %1 of %2</source>
        <translation>Слайд %1 из %2</translation>
    </message>
    <message id="presentation.notes">
        <source>Speaker Notes</source>
        <translation>Заметки докладчика</translation>
    </message>
</context>
</TS>
