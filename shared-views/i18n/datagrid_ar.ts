<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.copy_cell">
        <source>Copy Cell</source>
        <translation>نسخ الخلية</translation>
    </message>
    <message id="table.copy_row">
        <source>Copy Row</source>
        <translation>نسخ الصف</translation>
    </message>
    <message id="table.copy_with_headers">
        <source>Copy with Column Titles</source>
        <translation>نسخ مع عناوين الأعمدة</translation>
    </message>
    <message id="table.insert_column_left">
        <source>Insert Column Left</source>
        <translation>إدراج عمود إلى اليسار</translation>
    </message>
    <message id="table.insert_column_right">
        <source>Insert Column Right</source>
        <translation>إدراج عمود إلى اليمين</translation>
    </message>
    <message id="table.delete_column">
        <source>Delete Column</source>
        <translation>حذف العمود</translation>
    </message>
    <message id="table.autofit_column">
        <source>Fit Column to Contents</source>
        <translation>ملاءمة العمود للمحتوى</translation>
    </message>
</context>
</TS>
