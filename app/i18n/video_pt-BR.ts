<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.webkit_failed">
        <source>The file could not be played.</source>
        <translation>Não foi possível reproduzir o arquivo.</translation>
    </message>
    <message id="media.web_process_terminated">
        <source>The player stopped working.</source>
        <translation>O reprodutor parou de funcionar.</translation>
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
