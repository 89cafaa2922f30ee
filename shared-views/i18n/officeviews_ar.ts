<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="sheet.row_number">
        <source>Row</source>
        <translation>الصف</translation>
    </message>
    <message id="sheet.copy_csv">
        <source>Copy as CSV</source>
        <translation>نسخ كـ CSV</translation>
    </message>
    <message id="sheet.copy_md">
        <source>Copy as Markdown</source>
        <translation>نسخ كـ Markdown</translation>
    </message>
    <message id="sheet.export_csv">
        <source>Export as CSV…</source>
        <translation>تصدير كـ CSV…</translation>
    </message>
    <message id="sheet.export_md">
        <source>Export as Markdown…</source>
        <translation>تصدير كـ Markdown…</translation>
    </message>
    <message id="presentation.position">
        <source>Slide %1 of %2</source>
        <translation>الشريحة %1 من %2</translation>
    </message>
    <message id="presentation.notes">
        <source>Speaker Notes</source>
        <translation>ملاحظات المتحدث</translation>
    </message>
</context>
</TS>
