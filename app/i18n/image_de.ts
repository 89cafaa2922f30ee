<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.image_decode_failed">
        <source>The image could not be opened. The file may be damaged or in a format that cannot be read.</source>
        <translation>Das Bild konnte nicht geöffnet werden. Die Datei ist möglicherweise beschädigt oder liegt in einem Format vor, das nicht gelesen werden kann.</translation>
    </message>
    <message id="error.image_heif_unavailable">
        <source>HEIC and AVIF support cannot be loaded.</source>
        <translation>Die Unterstützung für HEIC und AVIF kann nicht geladen werden.</translation>
    </message>
    <message id="error.image_export_failed">
        <source>The image could not be prepared for export.</source>
        <translation>Das Bild konnte nicht für den Export vorbereitet werden.</translation>
    </message>
    <message id="nav.previous">
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message id="nav.next">
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="edit.rotate_right">
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message id="image.export.title">
        <source>Export Image</source>
        <translation>Bild exportieren</translation>
    </message>
    <message id="edit.tool.arrow">
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message id="edit.tool.rectangle">
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message id="edit.tool.pen">
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message id="edit.tool.highlight">
        <source>Highlight</source>
        <translation>Hervorheben</translation>
    </message>
    <message id="edit.tool.mosaic">
        <source>Mosaic</source>
        <translation>Mosaik</translation>
    </message>
    <message id="edit.tool.text">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="edit.tool.crop">
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message id="edit.delete_selected">
        <source>Delete Selection</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message id="image.tool_options">
        <source>Tool Options</source>
        <translation>Werkzeugoptionen</translation>
    </message>
    <message id="image.crop.cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="image.crop.apply">
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message id="image.crop.hint">
        <source>Drag on the image to choose the area to keep.</source>
        <translation>Ziehen Sie auf dem Bild, um den Bereich zu wählen, der erhalten bleiben soll.</translation>
    </message>
    <message id="image.crop.done">
        <source>Image cropped</source>
        <translation>Bild zugeschnitten</translation>
    </message>
    <message id="%lld × %lld px">
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message id="image.text.placeholder">
        <source>Type text</source>
        <translation>Text eingeben</translation>
    </message>
    <message id="image.stroke.thin">
        <source>Thin Line</source>
        <translation>Dünne Linie</translation>
    </message>
    <message id="image.stroke.medium">
        <source>Medium Line</source>
        <translation>Mittlere Linie</translation>
    </message>
    <message id="image.stroke.thick">
        <source>Thick Line</source>
        <translation>Dicke Linie</translation>
    </message>
</context>
</TS>
