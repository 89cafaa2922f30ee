<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="sheet.row_number">
        <source>Row</source>
        <translation>Satır</translation>
    </message>
    <message id="sheet.copy_csv">
        <source>Copy as CSV</source>
        <translation>CSV Olarak Kopyala</translation>
    </message>
    <message id="sheet.copy_md">
        <source>Copy as Markdown</source>
        <translation>Markdown Olarak Kopyala</translation>
    </message>
    <message id="sheet.export_csv">
        <source>Export as CSV…</source>
        <translation>CSV Olarak Dışa Aktar…</translation>
    </message>
    <message id="sheet.export_md">
        <source>Export as Markdown…</source>
        <translation>Markdown Olarak Dışa Aktar…</translation>
    </message>
    <message id="presentation.position">
        <source>Slide %1 of %2</source>
        <translation>Slayt %1 / %2</translation>
    </message>
    <message id="presentation.notes">
        <source>Speaker Notes</source>
        <translation>Konuşmacı Notları</translation>
    </message>
</context>
</TS>
