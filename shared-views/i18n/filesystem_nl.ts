<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.details">
        <source>%1 · %2 compressed</source>
        <translation>%1 · %2 gecomprimeerd</translation>
    </message>
    <message id="folder.empty">
        <source>Nothing here</source>
        <translation>Niets hier</translation>
    </message>
    <message id="font.pangram_text">
        <source>The quick brown fox jumps over the lazy dog</source>
        <translation>Pa's wijze lynx bezag vroom het fikse aquaduct</translation>
    </message>
    <message id="font.mixed_text">
        <source>Handgloves 0123 &amp; Ærøskøbing — “Quiet” façade</source>
        <translation>Handgloves 0123 &amp; Ærøskøbing — ‘Stille’ façade</translation>
    </message>
    <message id="font.numbers_text">
        <source>0123456789 $€£¥ +−×÷=%</source>
        <translation>0123456789 $€£¥ +−×÷=%</translation>
    </message>
    <message id="font.pangram">
        <source>Pangram</source>
        <translation>Pangram</translation>
    </message>
    <message id="font.mixed">
        <source>Mixed</source>
        <translation>Gemengd</translation>
    </message>
    <message id="font.numbers">
        <source>Numbers</source>
        <translation>Cijfers</translation>
    </message>
    <message id="font.type">
        <source>Type something</source>
        <translation>Typ iets</translation>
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
        <translation>PostScript-naam</translation>
    </message>
    <message id="font.family">
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message id="font.face">
        <source>Face</source>
        <translation>Stijl</translation>
    </message>
    <message id="file.version">
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message id="font.glyphs">
        <source>Glyphs</source>
        <translation>Glyphs</translation>
    </message>
    <message id="font.designer">
        <source>Designer</source>
        <translation>Ontwerper</translation>
    </message>
    <message id="font.manufacturer">
        <source>Manufacturer</source>
        <translation>Fabrikant</translation>
    </message>
    <message id="font.copyright">
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message id="font.strikes">
        <source>Bitmap sizes</source>
        <translation>Bitmapgrootten</translation>
    </message>
    <message id="font.strike_sizes">
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message id="font.characters">
        <source>Characters</source>
        <translation>Tekens</translation>
    </message>
    <message id="font.group">
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message id="font.latin">
        <source>Latin</source>
        <translation>Latijn</translation>
    </message>
    <message id="font.extended">
        <source>Extended Latin</source>
        <translation>Uitgebreid Latijn</translation>
    </message>
    <message id="font.currency">
        <source>Numbers &amp; Currency</source>
        <translation>Cijfers en valuta</translation>
    </message>
    <message id="font.symbols">
        <source>Symbols &amp; Punctuation</source>
        <translation>Symbolen en leestekens</translation>
    </message>
    <message id="font.cjk">
        <source>Other Scripts</source>
        <translation>Andere schriften</translation>
    </message>
    <message id="font.previous">
        <source>Previous Page</source>
        <translation>Vorige pagina</translation>
    </message>
    <message id="font.next">
        <source>Next Page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message id="font.unicode">
        <source>U+%1</source>
        <translation>U+%1</translation>
    </message>
    <message id="font.glyph_id">
        <source>%1 · Glyph %2</source>
        <translation>%1 · glyph %2</translation>
    </message>
    <message id="font.no_characters">
        <source>This font covers no characters.</source>
        <translation>Dit lettertype bevat geen tekens.</translation>
    </message>
</context>
</TS>
