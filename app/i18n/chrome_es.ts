<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="file.size">
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message id="folder.kind">
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message id="folder.modified">
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message id="folder.name">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="update.action.install">
        <source>Install update</source>
        <translation>Instalar actualización</translation>
    </message>
    <message id="update.badge.dismiss">
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message id="update.badge.installing">
        <source>Installing update…</source>
        <translation>Instalando la actualización…</translation>
    </message>
    <message id="update.badge.move_apps">
        <source>Move to Applications</source>
        <translation>Mover a Aplicaciones</translation>
    </message>
    <message id="update.badge.retry">
        <source>Retry update</source>
        <translation>Reintentar la actualización</translation>
    </message>
    <message id="update.badge.version_fmt">
        <source>Update to %1</source>
        <translation>Actualizar a %1</translation>
    </message>
</context>
</TS>
