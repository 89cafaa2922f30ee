<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.webkit_failed">
        <source>The file could not be played.</source>
        <translation>Nie można odtworzyć pliku.</translation>
    </message>
    <message id="media.web_process_terminated">
        <source>The player stopped working.</source>
        <translation>Odtwarzacz przestał działać.</translation>
    </message>
    <message id="video.edit.rotate">
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message id="video.edit.export_video">
        <source>Export Video</source>
        <translation>Eksportuj wideo</translation>
    </message>
</context>
</TS>
