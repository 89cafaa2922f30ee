<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.cancelled">
        <source>The operation was cancelled.</source>
        <translation>Se canceló la operación.</translation>
    </message>
    <message id="inspection.too_large">
        <source>This file is too large to open.</source>
        <translation>Este archivo es demasiado grande para abrirlo.</translation>
    </message>
</context>
</TS>
