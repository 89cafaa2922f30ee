<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="ai.slot.image">
        <source>Enhance Image</source>
        <translation>تحسين الصورة</translation>
    </message>
    <message id="ai.slot.video">
        <source>Transcribe Video</source>
        <translation>تفريغ الفيديو نصيًا</translation>
    </message>
    <message id="ai.slot.audio">
        <source>Transcribe Audio</source>
        <translation>تفريغ الصوت نصيًا</translation>
    </message>
</context>
</TS>
