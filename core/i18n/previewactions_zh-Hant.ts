<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="ai.slot.image">
        <source>Enhance Image</source>
        <translation>增強影像</translation>
    </message>
    <message id="ai.slot.video">
        <source>Transcribe Video</source>
        <translation>轉錄影片</translation>
    </message>
    <message id="ai.slot.audio">
        <source>Transcribe Audio</source>
        <translation>轉錄音訊</translation>
    </message>
</context>
</TS>
