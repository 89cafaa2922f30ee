<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="text.plist_invalid">
        <source>The property list could not be read.</source>
        <translation>تعذرت قراءة قائمة الخصائص.</translation>
    </message>
    <message id="log.all">
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message id="log.error">
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message id="log.warn">
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message id="log.info">
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message id="log.debug">
        <source>Debug</source>
        <translation>تنقيح</translation>
    </message>
    <message id="env.mask">
        <source>••••••</source>
        <translation>••••••</translation>
    </message>
    <message id="env.invalid_key">
        <source>A key must start with a letter or an underscore and contain only letters, digits, underscores, dots and hyphens.</source>
        <translation>يجب أن يبدأ المفتاح بحرف أو شرطة سفلية وألا يحوي إلا حروفًا وأرقامًا وشرطات سفلية ونقاطًا وشرطات.</translation>
    </message>
</context>
</TS>
