<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.mixed_apps">
        <source>Several apps</source>
        <translation>عدة تطبيقات</translation>
    </message>
    <message id="settings.no_app">
        <source>No app</source>
        <translation>لا تطبيق</translation>
    </message>
    <message id="settings.default_app_failed">
        <source>Brevix could not be made the default app.</source>
        <translation>تعذر جعل Brevix التطبيق المبدئي.</translation>
    </message>
    <message id="filetype.markdown">
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message id="filetype.images_common">
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message id="filetype.pdf">
        <source>PDF documents</source>
        <translation>مستندات PDF</translation>
    </message>
    <message id="filetype.plain_text">
        <source>Plain text</source>
        <translation>نص مجرد</translation>
    </message>
    <message id="filetype.data_config">
        <source>Data and configuration</source>
        <translation>البيانات والإعدادات</translation>
    </message>
    <message id="filetype.logs_diff_env">
        <source>Logs, diffs and environment files</source>
        <translation>السجلات والفروق وملفات البيئة</translation>
    </message>
    <message id="filetype.video">
        <source>Video</source>
        <translation>الفيديو</translation>
    </message>
    <message id="filetype.audio">
        <source>Audio</source>
        <translation>الصوت</translation>
    </message>
    <message id="filetype.archives">
        <source>Archives</source>
        <translation>الأرشيفات</translation>
    </message>
    <message id="filetype.source">
        <source>Source code</source>
        <translation>الشيفرة المصدرية</translation>
    </message>
    <message id="filetype.html">
        <source>Web pages</source>
        <translation>صفحات الويب</translation>
    </message>
    <message id="filetype.spreadsheets">
        <source>Spreadsheets</source>
        <translation>جداول البيانات</translation>
    </message>
    <message id="filetype.documents">
        <source>Documents and presentations</source>
        <translation>المستندات والعروض التقديمية</translation>
    </message>
    <message id="filetype.fonts">
        <source>Fonts</source>
        <translation>الخطوط</translation>
    </message>
</context>
</TS>
