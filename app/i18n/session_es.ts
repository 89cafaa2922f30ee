<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.file_not_found">
        <source>The file could not be found. It may have been moved or deleted.</source>
        <translation>No se encontró el archivo. Puede que se haya movido o eliminado.</translation>
    </message>
    <message id="file.save_name_not_utf8">
        <source>This file's name is not UTF-8, so it cannot be saved in place. Use Save As to save it under a new name.</source>
        <translation>El nombre de este archivo no está en UTF-8, por lo que no se puede guardar en su sitio. Use Guardar como para guardarlo con un nombre nuevo.</translation>
    </message>
    <message id="file.watch_failed">
        <source>Changes made to this file by other programs will not be noticed.</source>
        <translation>No se detectarán los cambios que otros programas hagan en este archivo.</translation>
    </message>
    <message id="folder.desktop">
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message id="folder.documents">
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message id="folder.downloads">
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
</context>
</TS>
