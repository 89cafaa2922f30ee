<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.webkit_failed">
        <source>The file could not be played.</source>
        <translation>Die Datei konnte nicht abgespielt werden.</translation>
    </message>
    <message id="media.web_process_terminated">
        <source>The player stopped working.</source>
        <translation>Die Wiedergabe funktioniert nicht mehr.</translation>
    </message>
    <message id="video.edit.rotate">
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message id="video.edit.export_video">
        <source>Export Video</source>
        <translation>Video exportieren</translation>
    </message>
</context>
</TS>
