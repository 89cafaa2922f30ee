<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="audio.export.action">
        <source>Export Audio</source>
        <translation>Exportar áudio</translation>
    </message>
    <message id="media.back">
        <source>Back 10 Seconds</source>
        <translation>Voltar 10 segundos</translation>
    </message>
    <message id="media.edit.reset">
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message id="media.export.format">
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message id="media.export.original">
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message id="media.forward">
        <source>Forward 10 Seconds</source>
        <translation>Avançar 10 segundos</translation>
    </message>
    <message id="media.pause">
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message id="media.play">
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message id="media.position">
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message id="video.edit.extract_audio">
        <source>Extract Audio</source>
        <translation>Extrair áudio</translation>
    </message>
    <message id="video.export.fps">
        <source>Frame Rate</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message id="video.export.resolution">
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
</context>
</TS>
