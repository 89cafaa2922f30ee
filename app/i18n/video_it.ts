<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.webkit_failed">
        <source>The file could not be played.</source>
        <translation>Impossibile riprodurre il file.</translation>
    </message>
    <message id="media.web_process_terminated">
        <source>The player stopped working.</source>
        <translation>Il lettore ha smesso di funzionare.</translation>
    </message>
    <message id="video.edit.rotate">
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message id="video.edit.export_video">
        <source>Export Video</source>
        <translation>Esporta video</translation>
    </message>
</context>
</TS>
