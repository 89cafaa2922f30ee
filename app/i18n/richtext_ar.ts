<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="rich.save_copy_only">
        <source>This document holds content that saving cannot keep, such as headers, footnotes or embedded objects: save your changes as a new file.</source>
        <translation>يحوي هذا المستند محتوى لا يمكن الإبقاء عليه عند الحفظ، مثل الترويسات والحواشي السفلية والكائنات المضمّنة: احفظ تغييراتك في ملف جديد.</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>تعذر نسخ النص.</translation>
    </message>
    <message id="status.exported">
        <source>Exported</source>
        <translation>صُدّر</translation>
    </message>
</context>
</TS>
