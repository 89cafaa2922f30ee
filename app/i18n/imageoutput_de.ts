<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.cutout.scanning">
        <source>Looking for the subject…</source>
        <translation>Motiv wird gesucht …</translation>
    </message>
    <message id="image.cutout.done">
        <source>Background removed</source>
        <translation>Hintergrund entfernt</translation>
    </message>
    <message id="image.cutout.none">
        <source>No subject found</source>
        <translation>Kein Motiv gefunden</translation>
    </message>
    <message id="image.cutout.failed">
        <source>The subject could not be cut out.</source>
        <translation>Das Motiv konnte nicht freigestellt werden.</translation>
    </message>
    <message id="image.export.format">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="image.export.quality">
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message id="image.export.scale">
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message id="image.export.include_overlay">
        <source>Include translated text</source>
        <translation>Übersetzten Text einschließen</translation>
    </message>
    <message id="image.export.strip_exif">
        <source>Remove metadata</source>
        <translation>Metadaten entfernen</translation>
    </message>
    <message id="image.export.strip_exif_hint">
        <source>Leaves out camera, location and date details.</source>
        <translation>Lässt Angaben zu Kamera, Ort und Datum weg.</translation>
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
