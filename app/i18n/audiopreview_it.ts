<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="audio.export.action">
        <source>Export Audio</source>
        <translation>Esporta audio</translation>
    </message>
    <message id="media.back">
        <source>Back 10 Seconds</source>
        <translation>Indietro di 10 secondi</translation>
    </message>
    <message id="media.edit.reset">
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message id="media.export.format">
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message id="media.export.original">
        <source>Keep</source>
        <translation>Mantieni</translation>
    </message>
    <message id="media.forward">
        <source>Forward 10 Seconds</source>
        <translation>Avanti di 10 secondi</translation>
    </message>
    <message id="media.pause">
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="media.play">
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message id="media.position">
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message id="video.edit.extract_audio">
        <source>Extract Audio</source>
        <translation>Estrai audio</translation>
    </message>
    <message id="video.export.fps">
        <source>Frame Rate</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message id="video.export.resolution">
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
</context>
</TS>
