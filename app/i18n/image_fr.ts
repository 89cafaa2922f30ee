<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.image_decode_failed">
        <source>The image could not be opened. The file may be damaged or in a format that cannot be read.</source>
        <translation>L’image n’a pas pu être ouverte. Le fichier est peut-être endommagé ou dans un format illisible.</translation>
    </message>
    <message id="error.image_heif_unavailable">
        <source>HEIC and AVIF support cannot be loaded.</source>
        <translation>La prise en charge de HEIC et AVIF ne peut pas être chargée.</translation>
    </message>
    <message id="error.image_export_failed">
        <source>The image could not be prepared for export.</source>
        <translation>L’image n’a pas pu être préparée pour l’exportation.</translation>
    </message>
    <message id="nav.previous">
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message id="nav.next">
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message id="edit.rotate_right">
        <source>Rotate Right</source>
        <translation>Pivoter à droite</translation>
    </message>
    <message id="image.export.title">
        <source>Export Image</source>
        <translation>Exporter l’image</translation>
    </message>
    <message id="edit.tool.arrow">
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message id="edit.tool.rectangle">
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message id="edit.tool.pen">
        <source>Pen</source>
        <translation>Stylo</translation>
    </message>
    <message id="edit.tool.highlight">
        <source>Highlight</source>
        <translation>Surligner</translation>
    </message>
    <message id="edit.tool.mosaic">
        <source>Mosaic</source>
        <translation>Mosaïque</translation>
    </message>
    <message id="edit.tool.text">
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message id="edit.tool.crop">
        <source>Crop</source>
        <translation>Rogner</translation>
    </message>
    <message id="edit.delete_selected">
        <source>Delete Selection</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message id="image.tool_options">
        <source>Tool Options</source>
        <translation>Options de l’outil</translation>
    </message>
    <message id="image.crop.cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="image.crop.apply">
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message id="image.crop.hint">
        <source>Drag on the image to choose the area to keep.</source>
        <translation>Faites glisser sur l’image pour choisir la zone à conserver.</translation>
    </message>
    <message id="image.crop.done">
        <source>Image cropped</source>
        <translation>Image rognée</translation>
    </message>
    <message id="%lld × %lld px">
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message id="image.text.placeholder">
        <source>Type text</source>
        <translation>Saisissez du texte</translation>
    </message>
    <message id="image.stroke.thin">
        <source>Thin Line</source>
        <translation>Trait fin</translation>
    </message>
    <message id="image.stroke.medium">
        <source>Medium Line</source>
        <translation>Trait moyen</translation>
    </message>
    <message id="image.stroke.thick">
        <source>Thick Line</source>
        <translation>Trait épais</translation>
    </message>
</context>
</TS>
