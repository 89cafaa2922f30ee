<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.details">
        <source>%1 · %2 compressed</source>
        <translation>%1 · %2 komprimiert</translation>
    </message>
    <message id="folder.empty">
        <source>Nothing here</source>
        <translation>Hier ist nichts</translation>
    </message>
    <message id="font.pangram_text">
        <source>The quick brown fox jumps over the lazy dog</source>
        <translation>Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich</translation>
    </message>
    <message id="font.mixed_text">
        <source>Handgloves 0123 &amp; Ærøskøbing — “Quiet” façade</source>
        <translation>Handgloves 0123 &amp; Ærøskøbing — „Quiet“ façade</translation>
    </message>
    <message id="font.numbers_text">
        <source>0123456789 $€£¥ +−×÷=%</source>
        <translation>0123456789 $€£¥ +−×÷=%</translation>
    </message>
    <message id="font.pangram">
        <source>Pangram</source>
        <translation>Pangramm</translation>
    </message>
    <message id="font.mixed">
        <source>Mixed</source>
        <translation>Gemischt</translation>
    </message>
    <message id="font.numbers">
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message id="font.type">
        <source>Type something</source>
        <translation>Etwas eingeben</translation>
    </message>
    <message id="font.points">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="font.details">
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message id="font.postscript">
        <source>PostScript Name</source>
        <translation>PostScript-Name</translation>
    </message>
    <message id="font.family">
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message id="font.face">
        <source>Face</source>
        <translation>Schnitt</translation>
    </message>
    <message id="file.version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="font.glyphs">
        <source>Glyphs</source>
        <translation>Glyphen</translation>
    </message>
    <message id="font.designer">
        <source>Designer</source>
        <translation>Gestalter</translation>
    </message>
    <message id="font.manufacturer">
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message id="font.copyright">
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message id="font.strikes">
        <source>Bitmap sizes</source>
        <translation>Bitmap-Größen</translation>
    </message>
    <message id="font.strike_sizes">
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message id="font.characters">
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message id="font.group">
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message id="font.latin">
        <source>Latin</source>
        <translation>Lateinisch</translation>
    </message>
    <message id="font.extended">
        <source>Extended Latin</source>
        <translation>Erweitertes Lateinisch</translation>
    </message>
    <message id="font.currency">
        <source>Numbers &amp; Currency</source>
        <translation>Zahlen &amp; Währungen</translation>
    </message>
    <message id="font.symbols">
        <source>Symbols &amp; Punctuation</source>
        <translation>Symbole &amp; Satzzeichen</translation>
    </message>
    <message id="font.cjk">
        <source>Other Scripts</source>
        <translation>Andere Schriftsysteme</translation>
    </message>
    <message id="font.previous">
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message id="font.next">
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message id="font.unicode">
        <source>U+%1</source>
        <translation>U+%1</translation>
    </message>
    <message id="font.glyph_id">
        <source>%1 · Glyph %2</source>
        <translation>%1 · Glyphe %2</translation>
    </message>
    <message id="font.no_characters">
        <source>This font covers no characters.</source>
        <translation>Diese Schrift deckt keine Zeichen ab.</translation>
    </message>
</context>
</TS>
