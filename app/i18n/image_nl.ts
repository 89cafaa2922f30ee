<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.image_decode_failed">
        <source>The image could not be opened. The file may be damaged or in a format that cannot be read.</source>
        <translation>De afbeelding kon niet worden geopend. Het bestand is mogelijk beschadigd of heeft een onleesbaar formaat.</translation>
    </message>
    <message id="error.image_heif_unavailable">
        <source>HEIC and AVIF support cannot be loaded.</source>
        <translation>Ondersteuning voor HEIC en AVIF kan niet worden geladen.</translation>
    </message>
    <message id="error.image_export_failed">
        <source>The image could not be prepared for export.</source>
        <translation>De afbeelding kon niet worden voorbereid voor export.</translation>
    </message>
    <message id="nav.previous">
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message id="nav.next">
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message id="edit.rotate_right">
        <source>Rotate Right</source>
        <translation>Rechtsom draaien</translation>
    </message>
    <message id="image.export.title">
        <source>Export Image</source>
        <translation>Afbeelding exporteren</translation>
    </message>
    <message id="edit.tool.arrow">
        <source>Arrow</source>
        <translation>Pijl</translation>
    </message>
    <message id="edit.tool.rectangle">
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message id="edit.tool.pen">
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message id="edit.tool.highlight">
        <source>Highlight</source>
        <translation>Markeren</translation>
    </message>
    <message id="edit.tool.mosaic">
        <source>Mosaic</source>
        <translation>Mozaïek</translation>
    </message>
    <message id="edit.tool.text">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="edit.tool.crop">
        <source>Crop</source>
        <translation>Bijsnijden</translation>
    </message>
    <message id="edit.delete_selected">
        <source>Delete Selection</source>
        <translation>Selectie verwijderen</translation>
    </message>
    <message id="image.tool_options">
        <source>Tool Options</source>
        <translation>Gereedschapsopties</translation>
    </message>
    <message id="image.crop.cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="image.crop.apply">
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message id="image.crop.hint">
        <source>Drag on the image to choose the area to keep.</source>
        <translation>Sleep over de afbeelding om het gebied te kiezen dat je wilt behouden.</translation>
    </message>
    <message id="image.crop.done">
        <source>Image cropped</source>
        <translation>Afbeelding bijgesneden</translation>
    </message>
    <message id="%lld × %lld px">
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message id="image.text.placeholder">
        <source>Type text</source>
        <translation>Typ tekst</translation>
    </message>
    <message id="image.stroke.thin">
        <source>Thin Line</source>
        <translation>Dunne lijn</translation>
    </message>
    <message id="image.stroke.medium">
        <source>Medium Line</source>
        <translation>Middeldikke lijn</translation>
    </message>
    <message id="image.stroke.thick">
        <source>Thick Line</source>
        <translation>Dikke lijn</translation>
    </message>
</context>
</TS>
