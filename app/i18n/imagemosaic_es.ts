<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.mosaic.smart">
        <source>Smart Mosaic</source>
        <translation>Mosaico inteligente</translation>
    </message>
    <message id="image.mosaic.scanning">
        <source>Scanning…</source>
        <translation>Analizando…</translation>
    </message>
    <message id="image.mosaic.smart_hint">
        <source>Find and mask personal details such as e-mail addresses, phone numbers, faces and codes</source>
        <translation>Buscar y ocultar datos personales como direcciones de correo, números de teléfono, caras y códigos</translation>
    </message>
    <message id="image.mosaic.style_pixel">
        <source>Pixelate</source>
        <translation>Pixelar</translation>
    </message>
    <message id="image.mosaic.style_blur">
        <source>Blur</source>
        <translation>Desenfocar</translation>
    </message>
    <message id="image.mosaic.fine">
        <source>Fine</source>
        <translation>Fino</translation>
    </message>
    <message id="image.mosaic.medium">
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message id="image.mosaic.coarse">
        <source>Coarse</source>
        <translation>Grueso</translation>
    </message>
    <message id="image.mosaic.none_found">
        <source>No sensitive content found</source>
        <translation>No se encontró contenido sensible</translation>
    </message>
    <message id="image.mosaic.found_count">
        <source>Found %1 sensitive areas</source>
        <translation>Se encontraron %1 zonas sensibles</translation>
    </message>
    <message id="error.smart_mosaic_failed">
        <source>The image could not be scanned for sensitive content.</source>
        <translation>No se pudo analizar la imagen en busca de contenido sensible.</translation>
    </message>
</context>
</TS>
