<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.invalid_quotes">
        <source>The table has a quoted value that is not closed properly.</source>
        <translation>يحوي الجدول قيمة بين علامتي اقتباس لم تُغلق بشكل صحيح.</translation>
    </message>
    <message id="structure.line_error">
        <source>Line %1 is not valid JSON: %2</source>
        <translation>السطر %1 ليس JSON صالحًا: %2</translation>
    </message>
    <message id="structure.plist_unsupported">
        <source>This data cannot be saved as a property list.</source>
        <translation>لا يمكن حفظ هذه البيانات كقائمة خصائص.</translation>
    </message>
</context>
</TS>
