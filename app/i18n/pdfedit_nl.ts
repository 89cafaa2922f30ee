<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdfedit.syntax">
        <source>The PDF file is not in the form the editor can read.</source>
        <translation>Het PDF-bestand heeft niet de vorm die de editor kan lezen.</translation>
    </message>
    <message id="pdfedit.unsupported_stream">
        <source>The PDF file uses a structure the editor does not support.</source>
        <translation>Het PDF-bestand gebruikt een structuur die de editor niet ondersteunt.</translation>
    </message>
    <message id="pdfedit.invalid_font">
        <source>The text uses a font the editor cannot work with.</source>
        <translation>De tekst gebruikt een lettertype waarmee de editor niet kan werken.</translation>
    </message>
    <message id="pdfedit.invalid_graphics_state">
        <source>The page draws in a way the editor cannot follow.</source>
        <translation>De pagina wordt getekend op een manier die de editor niet kan volgen.</translation>
    </message>
    <message id="pdfedit.invalid_reference">
        <source>The PDF file refers to an object that is not where it should be.</source>
        <translation>Het PDF-bestand verwijst naar een object dat niet staat waar het hoort.</translation>
    </message>
    <message id="pdfedit.compression">
        <source>Compressed data in the PDF file could not be unpacked or packed.</source>
        <translation>Gecomprimeerde gegevens in het PDF-bestand konden niet worden uitgepakt of ingepakt.</translation>
    </message>
</context>
</TS>
