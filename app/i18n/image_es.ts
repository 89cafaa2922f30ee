<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.image_decode_failed">
        <source>The image could not be opened. The file may be damaged or in a format that cannot be read.</source>
        <translation>No se pudo abrir la imagen. Puede que el archivo esté dañado o en un formato que no se puede leer.</translation>
    </message>
    <message id="error.image_heif_unavailable">
        <source>HEIC and AVIF support cannot be loaded.</source>
        <translation>No se puede cargar la compatibilidad con HEIC y AVIF.</translation>
    </message>
    <message id="error.image_export_failed">
        <source>The image could not be prepared for export.</source>
        <translation>No se pudo preparar la imagen para exportarla.</translation>
    </message>
    <message id="nav.previous">
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message id="nav.next">
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message id="edit.rotate_right">
        <source>Rotate Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message id="image.export.title">
        <source>Export Image</source>
        <translation>Exportar imagen</translation>
    </message>
    <message id="edit.tool.arrow">
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message id="edit.tool.rectangle">
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message id="edit.tool.pen">
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message id="edit.tool.highlight">
        <source>Highlight</source>
        <translation>Resaltar</translation>
    </message>
    <message id="edit.tool.mosaic">
        <source>Mosaic</source>
        <translation>Mosaico</translation>
    </message>
    <message id="edit.tool.text">
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message id="edit.tool.crop">
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message id="edit.delete_selected">
        <source>Delete Selection</source>
        <translation>Eliminar selección</translation>
    </message>
    <message id="image.tool_options">
        <source>Tool Options</source>
        <translation>Opciones de la herramienta</translation>
    </message>
    <message id="image.crop.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="image.crop.apply">
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message id="image.crop.hint">
        <source>Drag on the image to choose the area to keep.</source>
        <translation>Arrastre sobre la imagen para elegir la zona que desea conservar.</translation>
    </message>
    <message id="image.crop.done">
        <source>Image cropped</source>
        <translation>Imagen recortada</translation>
    </message>
    <message id="%lld × %lld px">
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message id="image.text.placeholder">
        <source>Type text</source>
        <translation>Escriba un texto</translation>
    </message>
    <message id="image.stroke.thin">
        <source>Thin Line</source>
        <translation>Línea fina</translation>
    </message>
    <message id="image.stroke.medium">
        <source>Medium Line</source>
        <translation>Línea media</translation>
    </message>
    <message id="image.stroke.thick">
        <source>Thick Line</source>
        <translation>Línea gruesa</translation>
    </message>
</context>
</TS>
