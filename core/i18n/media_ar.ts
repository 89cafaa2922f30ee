<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.format_not_recognized">
        <source>The file is not a media file that can be played.</source>
        <translation>الملف ليس ملف وسائط يمكن تشغيله.</translation>
    </message>
    <message id="media.export_failed">
        <source>The clip could not be exported.</source>
        <translation>تعذر تصدير المقطع.</translation>
    </message>
    <message id="media.decode_failed">
        <source>The media could not be decoded.</source>
        <translation>تعذر فك ترميز الوسائط.</translation>
    </message>
    <message id="media.invalid_source">
        <source>The requested time is not a valid position in the media.</source>
        <translation>الوقت المطلوب ليس موضعًا صالحًا في الوسائط.</translation>
    </message>
    <message id="media.decoder_not_found">
        <source>No decoder is available for this media.</source>
        <translation>لا يتوفر مفكك ترميز لهذه الوسائط.</translation>
    </message>
    <message id="media.libraries_unavailable">
        <source>The media libraries cannot be loaded.</source>
        <translation>يتعذر تحميل مكتبات الوسائط.</translation>
    </message>
    <message id="media.failed">
        <source>The media could not be read.</source>
        <translation>تعذرت قراءة الوسائط.</translation>
    </message>
    <message id="media.unreadable">
        <source>The file could not be read.</source>
        <translation>تعذرت قراءة الملف.</translation>
    </message>
    <message id="font.unreadable">
        <source>The file could not be read as a font.</source>
        <translation>تعذرت قراءة الملف كخط.</translation>
    </message>
</context>
</TS>
