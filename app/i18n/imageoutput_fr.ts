<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.cutout.scanning">
        <source>Looking for the subject…</source>
        <translation>Recherche du sujet…</translation>
    </message>
    <message id="image.cutout.done">
        <source>Background removed</source>
        <translation>Arrière-plan supprimé</translation>
    </message>
    <message id="image.cutout.none">
        <source>No subject found</source>
        <translation>Aucun sujet trouvé</translation>
    </message>
    <message id="image.cutout.failed">
        <source>The subject could not be cut out.</source>
        <translation>Le sujet n’a pas pu être détouré.</translation>
    </message>
    <message id="image.export.format">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="image.export.quality">
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message id="image.export.scale">
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message id="image.export.include_overlay">
        <source>Include translated text</source>
        <translation>Inclure le texte traduit</translation>
    </message>
    <message id="image.export.strip_exif">
        <source>Remove metadata</source>
        <translation>Supprimer les métadonnées</translation>
    </message>
    <message id="image.export.strip_exif_hint">
        <source>Leaves out camera, location and date details.</source>
        <translation>Omet les informations d’appareil photo, de lieu et de date.</translation>
    </message>
    <message id="image.export.pixel_size">
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message id="image.export.percent">
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message id="image.export.byte_size">
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
</context>
</TS>
