<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdfedit.syntax">
        <source>The PDF file is not in the form the editor can read.</source>
        <translation>Die PDF-Datei liegt nicht in einer Form vor, die der Editor lesen kann.</translation>
    </message>
    <message id="pdfedit.unsupported_stream">
        <source>The PDF file uses a structure the editor does not support.</source>
        <translation>Die PDF-Datei verwendet eine Struktur, die der Editor nicht unterstützt.</translation>
    </message>
    <message id="pdfedit.invalid_font">
        <source>The text uses a font the editor cannot work with.</source>
        <translation>Der Text verwendet eine Schrift, mit der der Editor nicht arbeiten kann.</translation>
    </message>
    <message id="pdfedit.invalid_graphics_state">
        <source>The page draws in a way the editor cannot follow.</source>
        <translation>Die Seite wird auf eine Weise gezeichnet, der der Editor nicht folgen kann.</translation>
    </message>
    <message id="pdfedit.invalid_reference">
        <source>The PDF file refers to an object that is not where it should be.</source>
        <translation>Die PDF-Datei verweist auf ein Objekt, das nicht dort ist, wo es sein sollte.</translation>
    </message>
    <message id="pdfedit.compression">
        <source>Compressed data in the PDF file could not be unpacked or packed.</source>
        <translation>Komprimierte Daten in der PDF-Datei konnten nicht entpackt oder gepackt werden.</translation>
    </message>
</context>
</TS>
