<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.cutout.scanning">
        <source>Looking for the subject…</source>
        <translation>Onderwerp zoeken…</translation>
    </message>
    <message id="image.cutout.done">
        <source>Background removed</source>
        <translation>Achtergrond verwijderd</translation>
    </message>
    <message id="image.cutout.none">
        <source>No subject found</source>
        <translation>Geen onderwerp gevonden</translation>
    </message>
    <message id="image.cutout.failed">
        <source>The subject could not be cut out.</source>
        <translation>Het onderwerp kon niet worden uitgeknipt.</translation>
    </message>
    <message id="image.export.format">
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message id="image.export.quality">
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message id="image.export.scale">
        <source>Scale</source>
        <translation>Schaal</translation>
    </message>
    <message id="image.export.include_overlay">
        <source>Include translated text</source>
        <translation>Vertaalde tekst opnemen</translation>
    </message>
    <message id="image.export.strip_exif">
        <source>Remove metadata</source>
        <translation>Metagegevens verwijderen</translation>
    </message>
    <message id="image.export.strip_exif_hint">
        <source>Leaves out camera, location and date details.</source>
        <translation>Laat camera-, locatie- en datumgegevens weg.</translation>
    </message>
    <message id="image.export.pixel_size">
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message id="image.export.percent">
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message id="image.export.byte_size">
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
</context>
</TS>
