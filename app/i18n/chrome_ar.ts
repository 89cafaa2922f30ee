<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="file.size">
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message id="folder.kind">
        <source>Kind</source>
        <translation>النوع</translation>
    </message>
    <message id="folder.modified">
        <source>Date Modified</source>
        <translation>تاريخ التعديل</translation>
    </message>
    <message id="folder.name">
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message id="update.action.install">
        <source>Install update</source>
        <translation>تثبيت التحديث</translation>
    </message>
    <message id="update.badge.dismiss">
        <source>Dismiss</source>
        <translation>تجاهل</translation>
    </message>
    <message id="update.badge.installing">
        <source>Installing update…</source>
        <translation>جارٍ تثبيت التحديث…</translation>
    </message>
    <message id="update.badge.move_apps">
        <source>Move to Applications</source>
        <translation>النقل إلى التطبيقات</translation>
    </message>
    <message id="update.badge.retry">
        <source>Retry update</source>
        <translation>إعادة محاولة التحديث</translation>
    </message>
    <message id="update.badge.version_fmt">
        <source>Update to %1</source>
        <translation>التحديث إلى %1</translation>
    </message>
</context>
</TS>
