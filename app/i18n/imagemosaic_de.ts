<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.mosaic.smart">
        <source>Smart Mosaic</source>
        <translation>Intelligentes Mosaik</translation>
    </message>
    <message id="image.mosaic.scanning">
        <source>Scanning…</source>
        <translation>Wird durchsucht …</translation>
    </message>
    <message id="image.mosaic.smart_hint">
        <source>Find and mask personal details such as e-mail addresses, phone numbers, faces and codes</source>
        <translation>Persönliche Daten wie E-Mail-Adressen, Telefonnummern, Gesichter und Codes finden und verdecken</translation>
    </message>
    <message id="image.mosaic.style_pixel">
        <source>Pixelate</source>
        <translation>Verpixeln</translation>
    </message>
    <message id="image.mosaic.style_blur">
        <source>Blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message id="image.mosaic.fine">
        <source>Fine</source>
        <translation>Fein</translation>
    </message>
    <message id="image.mosaic.medium">
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message id="image.mosaic.coarse">
        <source>Coarse</source>
        <translation>Grob</translation>
    </message>
    <message id="image.mosaic.none_found">
        <source>No sensitive content found</source>
        <translation>Keine sensiblen Inhalte gefunden</translation>
    </message>
    <message id="image.mosaic.found_count">
        <source>Found %1 sensitive areas</source>
        <translation>%1 sensible Bereiche gefunden</translation>
    </message>
    <message id="error.smart_mosaic_failed">
        <source>The image could not be scanned for sensitive content.</source>
        <translation>Das Bild konnte nicht nach sensiblen Inhalten durchsucht werden.</translation>
    </message>
</context>
</TS>
