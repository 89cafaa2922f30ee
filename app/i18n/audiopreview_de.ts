<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="audio.export.action">
        <source>Export Audio</source>
        <translation>Audio exportieren</translation>
    </message>
    <message id="media.back">
        <source>Back 10 Seconds</source>
        <translation>10 Sekunden zurück</translation>
    </message>
    <message id="media.edit.reset">
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message id="media.export.format">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="media.export.original">
        <source>Keep</source>
        <translation>Beibehalten</translation>
    </message>
    <message id="media.forward">
        <source>Forward 10 Seconds</source>
        <translation>10 Sekunden vor</translation>
    </message>
    <message id="media.pause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="media.play">
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message id="media.position">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="video.edit.extract_audio">
        <source>Extract Audio</source>
        <translation>Audio extrahieren</translation>
    </message>
    <message id="video.export.fps">
        <source>Frame Rate</source>
        <translation>Bildrate</translation>
    </message>
    <message id="video.export.resolution">
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
</context>
</TS>
