<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.webkit_failed">
        <source>The file could not be played.</source>
        <translation>Het bestand kon niet worden afgespeeld.</translation>
    </message>
    <message id="media.web_process_terminated">
        <source>The player stopped working.</source>
        <translation>De speler werkt niet meer.</translation>
    </message>
    <message id="video.edit.rotate">
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message id="video.edit.export_video">
        <source>Export Video</source>
        <translation>Video exporteren</translation>
    </message>
</context>
</TS>
