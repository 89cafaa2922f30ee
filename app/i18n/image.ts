<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="error.image_decode_failed">
        <source>The image could not be opened. The file may be damaged or in a format that cannot be read.</source>
        <translation>The image could not be opened. The file may be damaged or in a format that cannot be read.</translation>
    </message>
    <message id="error.image_heif_unavailable">
        <source>HEIC and AVIF support cannot be loaded.</source>
        <translation>HEIC and AVIF support cannot be loaded.</translation>
    </message>
    <message id="error.image_export_failed">
        <source>The image could not be prepared for export.</source>
        <translation>The image could not be prepared for export.</translation>
    </message>
    <message id="nav.previous">
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message id="nav.next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="edit.rotate_right">
        <source>Rotate Right</source>
        <translation>Rotate Right</translation>
    </message>
    <message id="image.export.title">
        <source>Export Image</source>
        <translation>Export Image</translation>
    </message>
    <message id="edit.tool.arrow">
        <source>Arrow</source>
        <translation>Arrow</translation>
    </message>
    <message id="edit.tool.rectangle">
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message id="edit.tool.pen">
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message id="edit.tool.highlight">
        <source>Highlight</source>
        <translation>Highlight</translation>
    </message>
    <message id="edit.tool.mosaic">
        <source>Mosaic</source>
        <translation>Mosaic</translation>
    </message>
    <message id="edit.tool.text">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="edit.tool.crop">
        <source>Crop</source>
        <translation>Crop</translation>
    </message>
    <message id="edit.delete_selected">
        <source>Delete Selection</source>
        <translation>Delete Selection</translation>
    </message>
    <message id="image.tool_options">
        <source>Tool Options</source>
        <translation>Tool Options</translation>
    </message>
    <message id="image.crop.cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="image.crop.apply">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="image.crop.hint">
        <source>Drag on the image to choose the area to keep.</source>
        <translation>Drag on the image to choose the area to keep.</translation>
    </message>
    <message id="image.crop.done">
        <source>Image cropped</source>
        <translation>Image cropped</translation>
    </message>
    <message id="%lld × %lld px">
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message id="image.text.placeholder">
        <source>Type text</source>
        <translation>Type text</translation>
    </message>
    <message id="image.stroke.thin">
        <source>Thin Line</source>
        <translation>Thin Line</translation>
    </message>
    <message id="image.stroke.medium">
        <source>Medium Line</source>
        <translation>Medium Line</translation>
    </message>
    <message id="image.stroke.thick">
        <source>Thick Line</source>
        <translation>Thick Line</translation>
    </message>
</context>
</TS>
