<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.cutout.scanning">
        <source>Looking for the subject…</source>
        <translation>Ricerca del soggetto…</translation>
    </message>
    <message id="image.cutout.done">
        <source>Background removed</source>
        <translation>Sfondo rimosso</translation>
    </message>
    <message id="image.cutout.none">
        <source>No subject found</source>
        <translation>Nessun soggetto trovato</translation>
    </message>
    <message id="image.cutout.failed">
        <source>The subject could not be cut out.</source>
        <translation>Impossibile scontornare il soggetto.</translation>
    </message>
    <message id="image.export.format">
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message id="image.export.quality">
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message id="image.export.scale">
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message id="image.export.include_overlay">
        <source>Include translated text</source>
        <translation>Includi testo tradotto</translation>
    </message>
    <message id="image.export.strip_exif">
        <source>Remove metadata</source>
        <translation>Rimuovi metadati</translation>
    </message>
    <message id="image.export.strip_exif_hint">
        <source>Leaves out camera, location and date details.</source>
        <translation>Esclude i dati su fotocamera, luogo e data.</translation>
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
