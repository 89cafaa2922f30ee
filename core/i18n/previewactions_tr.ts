<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="ai.slot.image">
        <source>Enhance Image</source>
        <translation>Görüntüyü İyileştir</translation>
    </message>
    <message id="ai.slot.video">
        <source>Transcribe Video</source>
        <translation>Videoyu Yazıya Dök</translation>
    </message>
    <message id="ai.slot.audio">
        <source>Transcribe Audio</source>
        <translation>Sesi Yazıya Dök</translation>
    </message>
</context>
</TS>
