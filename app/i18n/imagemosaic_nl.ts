<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.mosaic.smart">
        <source>Smart Mosaic</source>
        <translation>Slim mozaïek</translation>
    </message>
    <message id="image.mosaic.scanning">
        <source>Scanning…</source>
        <translation>Scannen…</translation>
    </message>
    <message id="image.mosaic.smart_hint">
        <source>Find and mask personal details such as e-mail addresses, phone numbers, faces and codes</source>
        <translation>Persoonlijke gegevens zoals e-mailadressen, telefoonnummers, gezichten en codes vinden en maskeren</translation>
    </message>
    <message id="image.mosaic.style_pixel">
        <source>Pixelate</source>
        <translation>Pixeleren</translation>
    </message>
    <message id="image.mosaic.style_blur">
        <source>Blur</source>
        <translation>Vervagen</translation>
    </message>
    <message id="image.mosaic.fine">
        <source>Fine</source>
        <translation>Fijn</translation>
    </message>
    <message id="image.mosaic.medium">
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message id="image.mosaic.coarse">
        <source>Coarse</source>
        <translation>Grof</translation>
    </message>
    <message id="image.mosaic.none_found">
        <source>No sensitive content found</source>
        <translation>Geen gevoelige inhoud gevonden</translation>
    </message>
    <message id="image.mosaic.found_count">
        <source>Found %1 sensitive areas</source>
        <translation>%1 gevoelige gebieden gevonden</translation>
    </message>
    <message id="error.smart_mosaic_failed">
        <source>The image could not be scanned for sensitive content.</source>
        <translation>De afbeelding kon niet worden gescand op gevoelige inhoud.</translation>
    </message>
</context>
</TS>
