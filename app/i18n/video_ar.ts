<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.webkit_failed">
        <source>The file could not be played.</source>
        <translation>تعذر تشغيل الملف.</translation>
    </message>
    <message id="media.web_process_terminated">
        <source>The player stopped working.</source>
        <translation>توقف المشغّل عن العمل.</translation>
    </message>
    <message id="video.edit.rotate">
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message id="video.edit.export_video">
        <source>Export Video</source>
        <translation>تصدير الفيديو</translation>
    </message>
</context>
</TS>
