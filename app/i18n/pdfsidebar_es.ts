<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.outline">
        <source>Outline</source>
        <translation>Esquema</translation>
    </message>
    <message id="pdf.thumbnails">
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message id="pdf.empty_outline">
        <source>This document has no outline.</source>
        <translation>Este documento no tiene esquema.</translation>
    </message>
    <message id="pdf.no_text">
        <source>No text was found on this page.</source>
        <translation>No se encontró texto en esta página.</translation>
    </message>
</context>
</TS>
