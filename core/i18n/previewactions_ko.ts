<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="ai.slot.image">
        <source>Enhance Image</source>
        <translation>이미지 향상</translation>
    </message>
    <message id="ai.slot.video">
        <source>Transcribe Video</source>
        <translation>비디오 받아쓰기</translation>
    </message>
    <message id="ai.slot.audio">
        <source>Transcribe Audio</source>
        <translation>오디오 받아쓰기</translation>
    </message>
</context>
</TS>
