<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="sheet.row_number">
        <source>Row</source>
        <translation>Rij</translation>
    </message>
    <message id="sheet.copy_csv">
        <source>Copy as CSV</source>
        <translation>Kopiëren als CSV</translation>
    </message>
    <message id="sheet.copy_md">
        <source>Copy as Markdown</source>
        <translation>Kopiëren als Markdown</translation>
    </message>
    <message id="sheet.export_csv">
        <source>Export as CSV…</source>
        <translation>Exporteren als CSV…</translation>
    </message>
    <message id="sheet.export_md">
        <source>Export as Markdown…</source>
        <translation>Exporteren als Markdown…</translation>
    </message>
    <message id="presentation.position">
        <source>Slide %1 of %2</source>
        <translation>Dia %1 van %2</translation>
    </message>
    <message id="presentation.notes">
        <source>Speaker Notes</source>
        <translation>Sprekersnotities</translation>
    </message>
</context>
</TS>
