<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdfedit.syntax">
        <source>The PDF file is not in the form the editor can read.</source>
        <translation>Le fichier PDF n’est pas sous une forme que l’éditeur peut lire.</translation>
    </message>
    <message id="pdfedit.unsupported_stream">
        <source>The PDF file uses a structure the editor does not support.</source>
        <translation>Le fichier PDF utilise une structure que l’éditeur ne prend pas en charge.</translation>
    </message>
    <message id="pdfedit.invalid_font">
        <source>The text uses a font the editor cannot work with.</source>
        <translation>Le texte utilise une police avec laquelle l’éditeur ne peut pas travailler.</translation>
    </message>
    <message id="pdfedit.invalid_graphics_state">
        <source>The page draws in a way the editor cannot follow.</source>
        <translation>La page est dessinée d’une manière que l’éditeur ne peut pas suivre.</translation>
    </message>
    <message id="pdfedit.invalid_reference">
        <source>The PDF file refers to an object that is not where it should be.</source>
        <translation>Le fichier PDF fait référence à un objet qui n’est pas à sa place.</translation>
    </message>
    <message id="pdfedit.compression">
        <source>Compressed data in the PDF file could not be unpacked or packed.</source>
        <translation>Des données compressées du fichier PDF n’ont pas pu être décompressées ou compressées.</translation>
    </message>
</context>
</TS>
