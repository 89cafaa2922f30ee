<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="ai.slot.image">
        <source>Enhance Image</source>
        <translation>Mejorar imagen</translation>
    </message>
    <message id="ai.slot.video">
        <source>Transcribe Video</source>
        <translation>Transcribir vídeo</translation>
    </message>
    <message id="ai.slot.audio">
        <source>Transcribe Audio</source>
        <translation>Transcribir audio</translation>
    </message>
</context>
</TS>
