<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="audio.export.action">
        <source>Export Audio</source>
        <translation>تصدير الصوت</translation>
    </message>
    <message id="media.back">
        <source>Back 10 Seconds</source>
        <translation>رجوع 10 ثوانٍ</translation>
    </message>
    <message id="media.edit.reset">
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message id="media.export.format">
        <source>Format</source>
        <translation>التنسيق</translation>
    </message>
    <message id="media.export.original">
        <source>Keep</source>
        <translation>إبقاء</translation>
    </message>
    <message id="media.forward">
        <source>Forward 10 Seconds</source>
        <translation>تقديم 10 ثوانٍ</translation>
    </message>
    <message id="media.pause">
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message id="media.play">
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message id="media.position">
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message id="video.edit.extract_audio">
        <source>Extract Audio</source>
        <translation>استخراج الصوت</translation>
    </message>
    <message id="video.export.fps">
        <source>Frame Rate</source>
        <translation>معدل الإطارات</translation>
    </message>
    <message id="video.export.resolution">
        <source>Resolution</source>
        <translation>الدقة</translation>
    </message>
</context>
</TS>
