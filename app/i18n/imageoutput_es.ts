<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.cutout.scanning">
        <source>Looking for the subject…</source>
        <translation>Buscando el sujeto…</translation>
    </message>
    <message id="image.cutout.done">
        <source>Background removed</source>
        <translation>Fondo eliminado</translation>
    </message>
    <message id="image.cutout.none">
        <source>No subject found</source>
        <translation>No se encontró ningún sujeto</translation>
    </message>
    <message id="image.cutout.failed">
        <source>The subject could not be cut out.</source>
        <translation>No se pudo recortar el sujeto.</translation>
    </message>
    <message id="image.export.format">
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message id="image.export.quality">
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message id="image.export.scale">
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message id="image.export.include_overlay">
        <source>Include translated text</source>
        <translation>Incluir el texto traducido</translation>
    </message>
    <message id="image.export.strip_exif">
        <source>Remove metadata</source>
        <translation>Quitar metadatos</translation>
    </message>
    <message id="image.export.strip_exif_hint">
        <source>Leaves out camera, location and date details.</source>
        <translation>Omite los datos de cámara, ubicación y fecha.</translation>
    </message>
    <message id="image.export.pixel_size">
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message id="image.export.percent">
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message id="image.export.byte_size">
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
</context>
</TS>
