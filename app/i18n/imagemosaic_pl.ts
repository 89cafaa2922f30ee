<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.mosaic.smart">
        <source>Smart Mosaic</source>
        <translation>Inteligentna mozaika</translation>
    </message>
    <message id="image.mosaic.scanning">
        <source>Scanning…</source>
        <translation>Skanowanie…</translation>
    </message>
    <message id="image.mosaic.smart_hint">
        <source>Find and mask personal details such as e-mail addresses, phone numbers, faces and codes</source>
        <translation>Znajdź i zamaskuj dane osobowe, takie jak adresy e-mail, numery telefonów, twarze i kody</translation>
    </message>
    <message id="image.mosaic.style_pixel">
        <source>Pixelate</source>
        <translation>Pikselizacja</translation>
    </message>
    <message id="image.mosaic.style_blur">
        <source>Blur</source>
        <translation>Rozmycie</translation>
    </message>
    <message id="image.mosaic.fine">
        <source>Fine</source>
        <translation>Drobna</translation>
    </message>
    <message id="image.mosaic.medium">
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message id="image.mosaic.coarse">
        <source>Coarse</source>
        <translation>Gruba</translation>
    </message>
    <message id="image.mosaic.none_found">
        <source>No sensitive content found</source>
        <translation>Nie znaleziono poufnych treści</translation>
    </message>
    <message id="image.mosaic.found_count">
        <source>Found %1 sensitive areas</source>
        <translation>Znalezione poufne obszary: %1</translation>
    </message>
    <message id="error.smart_mosaic_failed">
        <source>The image could not be scanned for sensitive content.</source>
        <translation>Nie można przeskanować obrazu pod kątem poufnych treści.</translation>
    </message>
</context>
</TS>
