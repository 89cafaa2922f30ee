<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="ai.slot.image">
        <source>Enhance Image</source>
        <translation>Popraw obraz</translation>
    </message>
    <message id="ai.slot.video">
        <source>Transcribe Video</source>
        <translation>Transkrybuj wideo</translation>
    </message>
    <message id="ai.slot.audio">
        <source>Transcribe Audio</source>
        <translation>Transkrybuj dźwięk</translation>
    </message>
</context>
</TS>
