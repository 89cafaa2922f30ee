<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="audio.export.action">
        <source>Export Audio</source>
        <translation>Audio exporteren</translation>
    </message>
    <message id="media.back">
        <source>Back 10 Seconds</source>
        <translation>10 seconden terug</translation>
    </message>
    <message id="media.edit.reset">
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message id="media.export.format">
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message id="media.export.original">
        <source>Keep</source>
        <translation>Behouden</translation>
    </message>
    <message id="media.forward">
        <source>Forward 10 Seconds</source>
        <translation>10 seconden vooruit</translation>
    </message>
    <message id="media.pause">
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message id="media.play">
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message id="media.position">
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message id="video.edit.extract_audio">
        <source>Extract Audio</source>
        <translation>Audio extraheren</translation>
    </message>
    <message id="video.export.fps">
        <source>Frame Rate</source>
        <translation>Beeldsnelheid</translation>
    </message>
    <message id="video.export.resolution">
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
</context>
</TS>
