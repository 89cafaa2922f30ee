<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.no_audio_output">
        <source>No sound device is available: audio cannot play.</source>
        <translation>لا يتوفر جهاز صوت: يتعذر تشغيل الصوت.</translation>
    </message>
    <message id="media.unplayable">
        <source>This media cannot be played</source>
        <translation>يتعذر تشغيل هذه الوسائط</translation>
    </message>
    <message id="media.ends_early">
        <source>The file ends early: its media stops at %1 of %2.</source>
        <translation>ينتهي الملف قبل أوانه: تتوقف وسائطه عند %1 من %2.</translation>
    </message>
    <message id="media.unsupported">
        <source>The file's format or codec is not supported.</source>
        <translation>تنسيق الملف أو مرمِّزه غير مدعوم.</translation>
    </message>
</context>
</TS>
