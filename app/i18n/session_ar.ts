<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.file_not_found">
        <source>The file could not be found. It may have been moved or deleted.</source>
        <translation>تعذر العثور على الملف. ربما نُقل أو حُذف.</translation>
    </message>
    <message id="file.save_name_not_utf8">
        <source>This file's name is not UTF-8, so it cannot be saved in place. Use Save As to save it under a new name.</source>
        <translation>اسم هذا الملف ليس بترميز UTF-8، لذا لا يمكن حفظه في مكانه. استخدم «حفظ باسم» لحفظه باسم جديد.</translation>
    </message>
    <message id="file.watch_failed">
        <source>Changes made to this file by other programs will not be noticed.</source>
        <translation>لن تُلاحَظ التغييرات التي تجريها برامج أخرى على هذا الملف.</translation>
    </message>
    <message id="folder.desktop">
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
    <message id="folder.documents">
        <source>Documents</source>
        <translation>المستندات</translation>
    </message>
    <message id="folder.downloads">
        <source>Downloads</source>
        <translation>التنزيلات</translation>
    </message>
</context>
</TS>
