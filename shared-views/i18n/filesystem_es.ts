<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.details">
        <source>%1 · %2 compressed</source>
        <translation>%1 · %2 comprimido</translation>
    </message>
    <message id="folder.empty">
        <source>Nothing here</source>
        <translation>No hay nada aquí</translation>
    </message>
    <message id="font.pangram_text">
        <source>The quick brown fox jumps over the lazy dog</source>
        <translation>El veloz murciélago hindú comía feliz cardillo y kiwi</translation>
    </message>
    <message id="font.mixed_text">
        <source>Handgloves 0123 &amp; Ærøskøbing — “Quiet” façade</source>
        <translation>Handgloves 0123 &amp; Ærøskøbing — «Quiet» façade</translation>
    </message>
    <message id="font.numbers_text">
        <source>0123456789 $€£¥ +−×÷=%</source>
        <translation>0123456789 $€£¥ +−×÷=%</translation>
    </message>
    <message id="font.pangram">
        <source>Pangram</source>
        <translation>Pangrama</translation>
    </message>
    <message id="font.mixed">
        <source>Mixed</source>
        <translation>Mixto</translation>
    </message>
    <message id="font.numbers">
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message id="font.type">
        <source>Type something</source>
        <translation>Escriba algo</translation>
    </message>
    <message id="font.points">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="font.details">
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message id="font.postscript">
        <source>PostScript Name</source>
        <translation>Nombre PostScript</translation>
    </message>
    <message id="font.family">
        <source>Family</source>
        <translation>Familia</translation>
    </message>
    <message id="font.face">
        <source>Face</source>
        <translation>Estilo</translation>
    </message>
    <message id="file.version">
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message id="font.glyphs">
        <source>Glyphs</source>
        <translation>Glifos</translation>
    </message>
    <message id="font.designer">
        <source>Designer</source>
        <translation>Diseñador</translation>
    </message>
    <message id="font.manufacturer">
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message id="font.copyright">
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message id="font.strikes">
        <source>Bitmap sizes</source>
        <translation>Tamaños de mapa de bits</translation>
    </message>
    <message id="font.strike_sizes">
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message id="font.characters">
        <source>Characters</source>
        <translation>Caracteres</translation>
    </message>
    <message id="font.group">
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message id="font.latin">
        <source>Latin</source>
        <translation>Latino</translation>
    </message>
    <message id="font.extended">
        <source>Extended Latin</source>
        <translation>Latino extendido</translation>
    </message>
    <message id="font.currency">
        <source>Numbers &amp; Currency</source>
        <translation>Números y monedas</translation>
    </message>
    <message id="font.symbols">
        <source>Symbols &amp; Punctuation</source>
        <translation>Símbolos y puntuación</translation>
    </message>
    <message id="font.cjk">
        <source>Other Scripts</source>
        <translation>Otras escrituras</translation>
    </message>
    <message id="font.previous">
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message id="font.next">
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message id="font.unicode">
        <source>U+%1</source>
        <translation>U+%1</translation>
    </message>
    <message id="font.glyph_id">
        <source>%1 · Glyph %2</source>
        <translation>%1 · Glifo %2</translation>
    </message>
    <message id="font.no_characters">
        <source>This font covers no characters.</source>
        <translation>Esta tipografía no cubre ningún carácter.</translation>
    </message>
</context>
</TS>
