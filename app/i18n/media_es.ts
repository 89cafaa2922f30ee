<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.no_audio_output">
        <source>No sound device is available: audio cannot play.</source>
        <translation>No hay ningún dispositivo de sonido disponible: no se puede reproducir el audio.</translation>
    </message>
    <message id="media.unplayable">
        <source>This media cannot be played</source>
        <translation>No se puede reproducir este contenido</translation>
    </message>
    <message id="media.ends_early">
        <source>The file ends early: its media stops at %1 of %2.</source>
        <translation>El archivo termina antes de tiempo: su contenido se detiene en %1 de %2.</translation>
    </message>
    <message id="media.unsupported">
        <source>The file's format or codec is not supported.</source>
        <translation>El formato o el códec del archivo no es compatible.</translation>
    </message>
</context>
</TS>
