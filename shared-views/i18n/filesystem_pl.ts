<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.details">
        <source>%1 · %2 compressed</source>
        <translation>%1 · %2 po kompresji</translation>
    </message>
    <message id="folder.empty">
        <source>Nothing here</source>
        <translation>Nic tu nie ma</translation>
    </message>
    <message id="font.pangram_text">
        <source>The quick brown fox jumps over the lazy dog</source>
        <translation>Pchnąć w tę łódź jeża lub ośm skrzyń fig</translation>
    </message>
    <message id="font.mixed_text">
        <source>Handgloves 0123 &amp; Ærøskøbing — “Quiet” façade</source>
        <translation>Handgloves 0123 &amp; Ærøskøbing — „Cicha” fasada</translation>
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
        <translation>Mieszany</translation>
    </message>
    <message id="font.numbers">
        <source>Numbers</source>
        <translation>Cyfry</translation>
    </message>
    <message id="font.type">
        <source>Type something</source>
        <translation>Wpisz coś</translation>
    </message>
    <message id="font.points">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="font.details">
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message id="font.postscript">
        <source>PostScript Name</source>
        <translation>Nazwa PostScript</translation>
    </message>
    <message id="font.family">
        <source>Family</source>
        <translation>Rodzina</translation>
    </message>
    <message id="font.face">
        <source>Face</source>
        <translation>Krój</translation>
    </message>
    <message id="file.version">
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message id="font.glyphs">
        <source>Glyphs</source>
        <translation>Glify</translation>
    </message>
    <message id="font.designer">
        <source>Designer</source>
        <translation>Projektant</translation>
    </message>
    <message id="font.manufacturer">
        <source>Manufacturer</source>
        <translation>Producent</translation>
    </message>
    <message id="font.copyright">
        <source>Copyright</source>
        <translation>Prawa autorskie</translation>
    </message>
    <message id="font.strikes">
        <source>Bitmap sizes</source>
        <translation>Rozmiary bitmap</translation>
    </message>
    <message id="font.strike_sizes">
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message id="font.characters">
        <source>Characters</source>
        <translation>Znaki</translation>
    </message>
    <message id="font.group">
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message id="font.latin">
        <source>Latin</source>
        <translation>Łaciński</translation>
    </message>
    <message id="font.extended">
        <source>Extended Latin</source>
        <translation>Rozszerzony łaciński</translation>
    </message>
    <message id="font.currency">
        <source>Numbers &amp; Currency</source>
        <translation>Cyfry i waluty</translation>
    </message>
    <message id="font.symbols">
        <source>Symbols &amp; Punctuation</source>
        <translation>Symbole i interpunkcja</translation>
    </message>
    <message id="font.cjk">
        <source>Other Scripts</source>
        <translation>Inne pisma</translation>
    </message>
    <message id="font.previous">
        <source>Previous Page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message id="font.next">
        <source>Next Page</source>
        <translation>Następna strona</translation>
    </message>
    <message id="font.unicode">
        <source>U+%1</source>
        <translation>U+%1</translation>
    </message>
    <message id="font.glyph_id">
        <source>%1 · Glyph %2</source>
        <translation>%1 · glif %2</translation>
    </message>
    <message id="font.no_characters">
        <source>This font covers no characters.</source>
        <translation>Ta czcionka nie obejmuje żadnych znaków.</translation>
    </message>
</context>
</TS>
