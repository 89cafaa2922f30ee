<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.image_decode_failed">
        <source>The image could not be opened. The file may be damaged or in a format that cannot be read.</source>
        <translation>Impossibile aprire l'immagine. Il file potrebbe essere danneggiato o in un formato non leggibile.</translation>
    </message>
    <message id="error.image_heif_unavailable">
        <source>HEIC and AVIF support cannot be loaded.</source>
        <translation>Impossibile caricare il supporto per HEIC e AVIF.</translation>
    </message>
    <message id="error.image_export_failed">
        <source>The image could not be prepared for export.</source>
        <translation>Impossibile preparare l'immagine per l'esportazione.</translation>
    </message>
    <message id="nav.previous">
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message id="nav.next">
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message id="edit.rotate_right">
        <source>Rotate Right</source>
        <translation>Ruota a destra</translation>
    </message>
    <message id="image.export.title">
        <source>Export Image</source>
        <translation>Esporta immagine</translation>
    </message>
    <message id="edit.tool.arrow">
        <source>Arrow</source>
        <translation>Freccia</translation>
    </message>
    <message id="edit.tool.rectangle">
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message id="edit.tool.pen">
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message id="edit.tool.highlight">
        <source>Highlight</source>
        <translation>Evidenzia</translation>
    </message>
    <message id="edit.tool.mosaic">
        <source>Mosaic</source>
        <translation>Mosaico</translation>
    </message>
    <message id="edit.tool.text">
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message id="edit.tool.crop">
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message id="edit.delete_selected">
        <source>Delete Selection</source>
        <translation>Elimina selezione</translation>
    </message>
    <message id="image.tool_options">
        <source>Tool Options</source>
        <translation>Opzioni strumento</translation>
    </message>
    <message id="image.crop.cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="image.crop.apply">
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message id="image.crop.hint">
        <source>Drag on the image to choose the area to keep.</source>
        <translation>Trascinare sull'immagine per scegliere l'area da mantenere.</translation>
    </message>
    <message id="image.crop.done">
        <source>Image cropped</source>
        <translation>Immagine ritagliata</translation>
    </message>
    <message id="%lld × %lld px">
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message id="image.text.placeholder">
        <source>Type text</source>
        <translation>Digitare il testo</translation>
    </message>
    <message id="image.stroke.thin">
        <source>Thin Line</source>
        <translation>Linea sottile</translation>
    </message>
    <message id="image.stroke.medium">
        <source>Medium Line</source>
        <translation>Linea media</translation>
    </message>
    <message id="image.stroke.thick">
        <source>Thick Line</source>
        <translation>Linea spessa</translation>
    </message>
</context>
</TS>
