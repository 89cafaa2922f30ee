<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.webkit_failed">
        <source>The file could not be played.</source>
        <translation>No se pudo reproducir el archivo.</translation>
    </message>
    <message id="media.web_process_terminated">
        <source>The player stopped working.</source>
        <translation>El reproductor dejó de funcionar.</translation>
    </message>
    <message id="video.edit.rotate">
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message id="video.edit.export_video">
        <source>Export Video</source>
        <translation>Exportar vídeo</translation>
    </message>
</context>
</TS>
