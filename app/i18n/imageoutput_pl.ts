<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.cutout.scanning">
        <source>Looking for the subject…</source>
        <translation>Wyszukiwanie obiektu…</translation>
    </message>
    <message id="image.cutout.done">
        <source>Background removed</source>
        <translation>Usunięto tło</translation>
    </message>
    <message id="image.cutout.none">
        <source>No subject found</source>
        <translation>Nie znaleziono obiektu</translation>
    </message>
    <message id="image.cutout.failed">
        <source>The subject could not be cut out.</source>
        <translation>Nie można wyciąć obiektu.</translation>
    </message>
    <message id="image.export.format">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="image.export.quality">
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message id="image.export.scale">
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message id="image.export.include_overlay">
        <source>Include translated text</source>
        <translation>Dołącz przetłumaczony tekst</translation>
    </message>
    <message id="image.export.strip_exif">
        <source>Remove metadata</source>
        <translation>Usuń metadane</translation>
    </message>
    <message id="image.export.strip_exif_hint">
        <source>Leaves out camera, location and date details.</source>
        <translation>Pomija informacje o aparacie, położeniu i dacie.</translation>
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
