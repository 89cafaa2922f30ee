<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.mosaic.smart">
        <source>Smart Mosaic</source>
        <translation>Mosaïque intelligente</translation>
    </message>
    <message id="image.mosaic.scanning">
        <source>Scanning…</source>
        <translation>Analyse…</translation>
    </message>
    <message id="image.mosaic.smart_hint">
        <source>Find and mask personal details such as e-mail addresses, phone numbers, faces and codes</source>
        <translation>Trouver et masquer les données personnelles telles qu’adresses e-mail, numéros de téléphone, visages et codes</translation>
    </message>
    <message id="image.mosaic.style_pixel">
        <source>Pixelate</source>
        <translation>Pixeliser</translation>
    </message>
    <message id="image.mosaic.style_blur">
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message id="image.mosaic.fine">
        <source>Fine</source>
        <translation>Fin</translation>
    </message>
    <message id="image.mosaic.medium">
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message id="image.mosaic.coarse">
        <source>Coarse</source>
        <translation>Grossier</translation>
    </message>
    <message id="image.mosaic.none_found">
        <source>No sensitive content found</source>
        <translation>Aucun contenu sensible trouvé</translation>
    </message>
    <message id="image.mosaic.found_count">
        <source>Found %1 sensitive areas</source>
        <translation>%1 zones sensibles trouvées</translation>
    </message>
    <message id="error.smart_mosaic_failed">
        <source>The image could not be scanned for sensitive content.</source>
        <translation>L’image n’a pas pu être analysée pour y chercher du contenu sensible.</translation>
    </message>
</context>
</TS>
