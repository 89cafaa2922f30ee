<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.format_not_recognized">
        <source>The file is not a media file that can be played.</source>
        <translation>El archivo no es un archivo multimedia que se pueda reproducir.</translation>
    </message>
    <message id="media.export_failed">
        <source>The clip could not be exported.</source>
        <translation>No se pudo exportar el clip.</translation>
    </message>
    <message id="media.decode_failed">
        <source>The media could not be decoded.</source>
        <translation>No se pudo decodificar el contenido multimedia.</translation>
    </message>
    <message id="media.invalid_source">
        <source>The requested time is not a valid position in the media.</source>
        <translation>El momento solicitado no es una posición válida en el contenido.</translation>
    </message>
    <message id="media.decoder_not_found">
        <source>No decoder is available for this media.</source>
        <translation>No hay ningún decodificador disponible para este contenido.</translation>
    </message>
    <message id="media.libraries_unavailable">
        <source>The media libraries cannot be loaded.</source>
        <translation>No se pueden cargar las bibliotecas multimedia.</translation>
    </message>
    <message id="media.failed">
        <source>The media could not be read.</source>
        <translation>No se pudo leer el contenido multimedia.</translation>
    </message>
    <message id="media.unreadable">
        <source>The file could not be read.</source>
        <translation>No se pudo leer el archivo.</translation>
    </message>
    <message id="font.unreadable">
        <source>The file could not be read as a font.</source>
        <translation>No se pudo leer el archivo como tipografía.</translation>
    </message>
</context>
</TS>
