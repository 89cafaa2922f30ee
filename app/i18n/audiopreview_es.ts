<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="audio.export.action">
        <source>Export Audio</source>
        <translation>Exportar audio</translation>
    </message>
    <message id="media.back">
        <source>Back 10 Seconds</source>
        <translation>Retroceder 10 segundos</translation>
    </message>
    <message id="media.edit.reset">
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message id="media.export.format">
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message id="media.export.original">
        <source>Keep</source>
        <translation>Mantener</translation>
    </message>
    <message id="media.forward">
        <source>Forward 10 Seconds</source>
        <translation>Avanzar 10 segundos</translation>
    </message>
    <message id="media.pause">
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message id="media.play">
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message id="media.position">
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message id="video.edit.extract_audio">
        <source>Extract Audio</source>
        <translation>Extraer audio</translation>
    </message>
    <message id="video.export.fps">
        <source>Frame Rate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message id="video.export.resolution">
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
</context>
</TS>
