<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.mixed_apps">
        <source>Several apps</source>
        <translation>Varias aplicaciones</translation>
    </message>
    <message id="settings.no_app">
        <source>No app</source>
        <translation>Ninguna aplicación</translation>
    </message>
    <message id="settings.default_app_failed">
        <source>Brevix could not be made the default app.</source>
        <translation>No se pudo establecer Brevix como aplicación predeterminada.</translation>
    </message>
    <message id="filetype.markdown">
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message id="filetype.images_common">
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message id="filetype.pdf">
        <source>PDF documents</source>
        <translation>Documentos PDF</translation>
    </message>
    <message id="filetype.plain_text">
        <source>Plain text</source>
        <translation>Texto sin formato</translation>
    </message>
    <message id="filetype.data_config">
        <source>Data and configuration</source>
        <translation>Datos y configuración</translation>
    </message>
    <message id="filetype.logs_diff_env">
        <source>Logs, diffs and environment files</source>
        <translation>Registros, diffs y archivos de entorno</translation>
    </message>
    <message id="filetype.video">
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message id="filetype.audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="filetype.archives">
        <source>Archives</source>
        <translation>Archivadores</translation>
    </message>
    <message id="filetype.source">
        <source>Source code</source>
        <translation>Código fuente</translation>
    </message>
    <message id="filetype.html">
        <source>Web pages</source>
        <translation>Páginas web</translation>
    </message>
    <message id="filetype.spreadsheets">
        <source>Spreadsheets</source>
        <translation>Hojas de cálculo</translation>
    </message>
    <message id="filetype.documents">
        <source>Documents and presentations</source>
        <translation>Documentos y presentaciones</translation>
    </message>
    <message id="filetype.fonts">
        <source>Fonts</source>
        <translation>Tipografías</translation>
    </message>
</context>
</TS>
