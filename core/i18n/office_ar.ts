<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="office.invalid_links">
        <source>The document's internal links are damaged or point outside the document.</source>
        <translation>الروابط الداخلية للمستند تالفة أو تشير إلى خارجه.</translation>
    </message>
    <message id="sheet.invalid">
        <source>The spreadsheet is damaged or uses a structure that cannot be read.</source>
        <translation>جدول البيانات تالف أو يستخدم بنية لا يمكن قراءتها.</translation>
    </message>
    <message id="sheet.bad_path">
        <source>The spreadsheet refers to a worksheet that is missing or lies outside the workbook.</source>
        <translation>يشير جدول البيانات إلى ورقة عمل مفقودة أو تقع خارج المصنف.</translation>
    </message>
    <message id="sheet.empty">
        <source>The spreadsheet contains no worksheets.</source>
        <translation>لا يحوي جدول البيانات أي أوراق عمل.</translation>
    </message>
    <message id="sheet.export_large">
        <source>The selection is too large to export. Select fewer rows and try again.</source>
        <translation>التحديد أكبر من أن يُصدَّر. حدّد صفوفًا أقل وأعد المحاولة.</translation>
    </message>
</context>
</TS>
