<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdfedit.syntax">
        <source>The PDF file is not in the form the editor can read.</source>
        <translation>Il file PDF non è in una forma che l'editor può leggere.</translation>
    </message>
    <message id="pdfedit.unsupported_stream">
        <source>The PDF file uses a structure the editor does not support.</source>
        <translation>Il file PDF usa una struttura che l'editor non supporta.</translation>
    </message>
    <message id="pdfedit.invalid_font">
        <source>The text uses a font the editor cannot work with.</source>
        <translation>Il testo usa un carattere con cui l'editor non può lavorare.</translation>
    </message>
    <message id="pdfedit.invalid_graphics_state">
        <source>The page draws in a way the editor cannot follow.</source>
        <translation>La pagina viene disegnata in un modo che l'editor non può seguire.</translation>
    </message>
    <message id="pdfedit.invalid_reference">
        <source>The PDF file refers to an object that is not where it should be.</source>
        <translation>Il file PDF fa riferimento a un oggetto che non si trova dove dovrebbe.</translation>
    </message>
    <message id="pdfedit.compression">
        <source>Compressed data in the PDF file could not be unpacked or packed.</source>
        <translation>Impossibile decomprimere o comprimere i dati compressi nel file PDF.</translation>
    </message>
</context>
</TS>
