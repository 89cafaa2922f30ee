<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="audio.export.action">
        <source>Export Audio</source>
        <translation>Exporter l’audio</translation>
    </message>
    <message id="media.back">
        <source>Back 10 Seconds</source>
        <translation>Reculer de 10 secondes</translation>
    </message>
    <message id="media.edit.reset">
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message id="media.export.format">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="media.export.original">
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message id="media.forward">
        <source>Forward 10 Seconds</source>
        <translation>Avancer de 10 secondes</translation>
    </message>
    <message id="media.pause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="media.play">
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message id="media.position">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="video.edit.extract_audio">
        <source>Extract Audio</source>
        <translation>Extraire l’audio</translation>
    </message>
    <message id="video.export.fps">
        <source>Frame Rate</source>
        <translation>Fréquence d’images</translation>
    </message>
    <message id="video.export.resolution">
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
</context>
</TS>
