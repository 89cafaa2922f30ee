<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.details">
        <source>%1 · %2 compressed</source>
        <translation>%1 · %2 sıkıştırılmış</translation>
    </message>
    <message id="folder.empty">
        <source>Nothing here</source>
        <translation>Burada hiçbir şey yok</translation>
    </message>
    <message id="font.pangram_text">
        <source>The quick brown fox jumps over the lazy dog</source>
        <translation>Pijamalı hasta yağız şoföre çabucak güvendi</translation>
    </message>
    <message id="font.mixed_text">
        <source>Handgloves 0123 &amp; Ærøskøbing — “Quiet” façade</source>
        <translation>Handgloves 0123 &amp; Ærøskøbing — “Sessiz” façade</translation>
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
        <translation>Karışık</translation>
    </message>
    <message id="font.numbers">
        <source>Numbers</source>
        <translation>Rakamlar</translation>
    </message>
    <message id="font.type">
        <source>Type something</source>
        <translation>Bir şey yazın</translation>
    </message>
    <message id="font.points">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="font.details">
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message id="font.postscript">
        <source>PostScript Name</source>
        <translation>PostScript Adı</translation>
    </message>
    <message id="font.family">
        <source>Family</source>
        <translation>Aile</translation>
    </message>
    <message id="font.face">
        <source>Face</source>
        <translation>Stil</translation>
    </message>
    <message id="file.version">
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message id="font.glyphs">
        <source>Glyphs</source>
        <translation>Glifler</translation>
    </message>
    <message id="font.designer">
        <source>Designer</source>
        <translation>Tasarımcı</translation>
    </message>
    <message id="font.manufacturer">
        <source>Manufacturer</source>
        <translation>Üretici</translation>
    </message>
    <message id="font.copyright">
        <source>Copyright</source>
        <translation>Telif Hakkı</translation>
    </message>
    <message id="font.strikes">
        <source>Bitmap sizes</source>
        <translation>Bit eşlem boyutları</translation>
    </message>
    <message id="font.strike_sizes">
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message id="font.characters">
        <source>Characters</source>
        <translation>Karakterler</translation>
    </message>
    <message id="font.group">
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message id="font.latin">
        <source>Latin</source>
        <translation>Latin</translation>
    </message>
    <message id="font.extended">
        <source>Extended Latin</source>
        <translation>Genişletilmiş Latin</translation>
    </message>
    <message id="font.currency">
        <source>Numbers &amp; Currency</source>
        <translation>Rakamlar ve Para Birimleri</translation>
    </message>
    <message id="font.symbols">
        <source>Symbols &amp; Punctuation</source>
        <translation>Simgeler ve Noktalama</translation>
    </message>
    <message id="font.cjk">
        <source>Other Scripts</source>
        <translation>Diğer Yazı Sistemleri</translation>
    </message>
    <message id="font.previous">
        <source>Previous Page</source>
        <translation>Önceki Sayfa</translation>
    </message>
    <message id="font.next">
        <source>Next Page</source>
        <translation>Sonraki Sayfa</translation>
    </message>
    <message id="font.unicode">
        <source>U+%1</source>
        <translation>U+%1</translation>
    </message>
    <message id="font.glyph_id">
        <source>%1 · Glyph %2</source>
        <translation>%1 · Glif %2</translation>
    </message>
    <message id="font.no_characters">
        <source>This font covers no characters.</source>
        <translation>Bu yazı tipi hiçbir karakteri kapsamıyor.</translation>
    </message>
</context>
</TS>
