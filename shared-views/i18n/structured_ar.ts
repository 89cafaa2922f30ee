<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="structure.string">
        <source>String</source>
        <translation>سلسلة نصية</translation>
    </message>
    <message id="structure.number">
        <source>Number</source>
        <translation>رقم</translation>
    </message>
    <message id="structure.boolean">
        <source>Boolean</source>
        <translation>قيمة منطقية</translation>
    </message>
    <message id="structure.null">
        <source>Null</source>
        <translation>فارغ</translation>
    </message>
    <message id="structure.dictionary">
        <source>Dictionary</source>
        <translation>قاموس</translation>
    </message>
    <message id="structure.list">
        <source>List</source>
        <translation>قائمة</translation>
    </message>
    <message id="structure.date">
        <source>Date</source>
        <translation>تاريخ</translation>
    </message>
    <message id="structure.data">
        <source>Data</source>
        <translation>بيانات</translation>
    </message>
    <message id="structure.duplicate_key">
        <source>The key “%1” appears more than once.</source>
        <translation>يظهر المفتاح «%1» أكثر من مرة.</translation>
    </message>
    <message id="structure.invalid_value">
        <source>The value of “%1” is not a valid %2.</source>
        <translation>قيمة «%1» ليست %2 صالحًا.</translation>
    </message>
    <message id="editor.type">
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message id="structure.copy_path">
        <source>Copy Path</source>
        <translation>نسخ المسار</translation>
    </message>
    <message id="structure.copy_key_path">
        <source>Copy Key Path</source>
        <translation>نسخ مسار المفتاح</translation>
    </message>
    <message id="structure.one_item">
        <source>1 item</source>
        <translation>عنصر واحد</translation>
    </message>
    <message id="structure.items">
        <source>%1 items</source>
        <translation>%1 عناصر</translation>
    </message>
    <message id="structure.add_child">
        <source>Add Item</source>
        <translation>إضافة عنصر</translation>
    </message>
    <message id="structure.delete">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="text.copy_value">
        <source>Copy Value</source>
        <translation>نسخ القيمة</translation>
    </message>
    <message id="structure.path">
        <source>Path</source>
        <translation>المسار</translation>
    </message>
</context>
</TS>
