<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="ai.slot.image">
        <source>Enhance Image</source>
        <translation>Améliorer l’image</translation>
    </message>
    <message id="ai.slot.video">
        <source>Transcribe Video</source>
        <translation>Transcrire la vidéo</translation>
    </message>
    <message id="ai.slot.audio">
        <source>Transcribe Audio</source>
        <translation>Transcrire l’audio</translation>
    </message>
</context>
</TS>
