<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="ai.slot.image">
        <source>Enhance Image</source>
        <translation>Migliora immagine</translation>
    </message>
    <message id="ai.slot.video">
        <source>Transcribe Video</source>
        <translation>Trascrivi video</translation>
    </message>
    <message id="ai.slot.audio">
        <source>Transcribe Audio</source>
        <translation>Trascrivi audio</translation>
    </message>
</context>
</TS>
