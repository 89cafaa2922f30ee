<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.image_decode_failed">
        <source>The image could not be opened. The file may be damaged or in a format that cannot be read.</source>
        <translation>Nie można otworzyć obrazu. Plik może być uszkodzony lub mieć nieobsługiwany format.</translation>
    </message>
    <message id="error.image_heif_unavailable">
        <source>HEIC and AVIF support cannot be loaded.</source>
        <translation>Nie można wczytać obsługi HEIC i AVIF.</translation>
    </message>
    <message id="error.image_export_failed">
        <source>The image could not be prepared for export.</source>
        <translation>Nie można przygotować obrazu do eksportu.</translation>
    </message>
    <message id="nav.previous">
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message id="nav.next">
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message id="edit.rotate_right">
        <source>Rotate Right</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message id="image.export.title">
        <source>Export Image</source>
        <translation>Eksportuj obraz</translation>
    </message>
    <message id="edit.tool.arrow">
        <source>Arrow</source>
        <translation>Strzałka</translation>
    </message>
    <message id="edit.tool.rectangle">
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message id="edit.tool.pen">
        <source>Pen</source>
        <translation>Pióro</translation>
    </message>
    <message id="edit.tool.highlight">
        <source>Highlight</source>
        <translation>Wyróżnienie</translation>
    </message>
    <message id="edit.tool.mosaic">
        <source>Mosaic</source>
        <translation>Mozaika</translation>
    </message>
    <message id="edit.tool.text">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="edit.tool.crop">
        <source>Crop</source>
        <translation>Przytnij</translation>
    </message>
    <message id="edit.delete_selected">
        <source>Delete Selection</source>
        <translation>Usuń zaznaczenie</translation>
    </message>
    <message id="image.tool_options">
        <source>Tool Options</source>
        <translation>Opcje narzędzia</translation>
    </message>
    <message id="image.crop.cancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="image.crop.apply">
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message id="image.crop.hint">
        <source>Drag on the image to choose the area to keep.</source>
        <translation>Przeciągnij po obrazie, aby wybrać obszar do zachowania.</translation>
    </message>
    <message id="image.crop.done">
        <source>Image cropped</source>
        <translation>Przycięto obraz</translation>
    </message>
    <message id="%lld × %lld px">
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message id="image.text.placeholder">
        <source>Type text</source>
        <translation>Wpisz tekst</translation>
    </message>
    <message id="image.stroke.thin">
        <source>Thin Line</source>
        <translation>Cienka linia</translation>
    </message>
    <message id="image.stroke.medium">
        <source>Medium Line</source>
        <translation>Średnia linia</translation>
    </message>
    <message id="image.stroke.thick">
        <source>Thick Line</source>
        <translation>Gruba linia</translation>
    </message>
</context>
</TS>
