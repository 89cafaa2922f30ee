<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="text.plist_invalid">
        <source>The property list could not be read.</source>
        <translation>No se pudo leer la lista de propiedades.</translation>
    </message>
    <message id="log.all">
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message id="log.error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="log.warn">
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message id="log.info">
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message id="log.debug">
        <source>Debug</source>
        <translation>Depuración</translation>
    </message>
    <message id="env.mask">
        <source>••••••</source>
        <translation>••••••</translation>
    </message>
    <message id="env.invalid_key">
        <source>A key must start with a letter or an underscore and contain only letters, digits, underscores, dots and hyphens.</source>
        <translation>Una clave debe empezar por una letra o un guion bajo y contener solo letras, dígitos, guiones bajos, puntos y guiones.</translation>
    </message>
</context>
</TS>
