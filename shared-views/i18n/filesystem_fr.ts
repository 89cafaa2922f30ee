<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.details">
        <source>%1 · %2 compressed</source>
        <translation>%1 · %2 compressé</translation>
    </message>
    <message id="folder.empty">
        <source>Nothing here</source>
        <translation>Rien ici</translation>
    </message>
    <message id="font.pangram_text">
        <source>The quick brown fox jumps over the lazy dog</source>
        <translation>Portez ce vieux whisky au juge blond qui fume</translation>
    </message>
    <message id="font.mixed_text">
        <source>Handgloves 0123 &amp; Ærøskøbing — “Quiet” façade</source>
        <translation>Handgloves 0123 &amp; Ærøskøbing — « Quiet » façade</translation>
    </message>
    <message id="font.numbers_text">
        <source>0123456789 $€£¥ +−×÷=%</source>
        <translation>0123456789 $€£¥ +−×÷=%</translation>
    </message>
    <message id="font.pangram">
        <source>Pangram</source>
        <translation>Pangramme</translation>
    </message>
    <message id="font.mixed">
        <source>Mixed</source>
        <translation>Mixte</translation>
    </message>
    <message id="font.numbers">
        <source>Numbers</source>
        <translation>Chiffres</translation>
    </message>
    <message id="font.type">
        <source>Type something</source>
        <translation>Saisissez quelque chose</translation>
    </message>
    <message id="font.points">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="font.details">
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message id="font.postscript">
        <source>PostScript Name</source>
        <translation>Nom PostScript</translation>
    </message>
    <message id="font.family">
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message id="font.face">
        <source>Face</source>
        <translation>Style</translation>
    </message>
    <message id="file.version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="font.glyphs">
        <source>Glyphs</source>
        <translation>Glyphes</translation>
    </message>
    <message id="font.designer">
        <source>Designer</source>
        <translation>Créateur</translation>
    </message>
    <message id="font.manufacturer">
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message id="font.copyright">
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message id="font.strikes">
        <source>Bitmap sizes</source>
        <translation>Tailles bitmap</translation>
    </message>
    <message id="font.strike_sizes">
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message id="font.characters">
        <source>Characters</source>
        <translation>Caractères</translation>
    </message>
    <message id="font.group">
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message id="font.latin">
        <source>Latin</source>
        <translation>Latin</translation>
    </message>
    <message id="font.extended">
        <source>Extended Latin</source>
        <translation>Latin étendu</translation>
    </message>
    <message id="font.currency">
        <source>Numbers &amp; Currency</source>
        <translation>Chiffres et devises</translation>
    </message>
    <message id="font.symbols">
        <source>Symbols &amp; Punctuation</source>
        <translation>Symboles et ponctuation</translation>
    </message>
    <message id="font.cjk">
        <source>Other Scripts</source>
        <translation>Autres écritures</translation>
    </message>
    <message id="font.previous">
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message id="font.next">
        <source>Next Page</source>
        <translation>Page suivante</translation>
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
        <translation>Cette police ne couvre aucun caractère.</translation>
    </message>
</context>
</TS>
