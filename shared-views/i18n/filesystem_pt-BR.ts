<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.details">
        <source>%1 · %2 compressed</source>
        <translation>%1 · %2 compactado</translation>
    </message>
    <message id="folder.empty">
        <source>Nothing here</source>
        <translation>Nada aqui</translation>
    </message>
    <message id="font.pangram_text">
        <source>The quick brown fox jumps over the lazy dog</source>
        <translation>Um pequeno jabuti xereta viu dez cegonhas felizes</translation>
    </message>
    <message id="font.mixed_text">
        <source>Handgloves 0123 &amp; Ærøskøbing — “Quiet” façade</source>
        <translation>Handgloves 0123 &amp; Ærøskøbing — “Quiet” façade</translation>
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
        <translation>Misto</translation>
    </message>
    <message id="font.numbers">
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message id="font.type">
        <source>Type something</source>
        <translation>Digite algo</translation>
    </message>
    <message id="font.points">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="font.details">
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message id="font.postscript">
        <source>PostScript Name</source>
        <translation>Nome PostScript</translation>
    </message>
    <message id="font.family">
        <source>Family</source>
        <translation>Família</translation>
    </message>
    <message id="font.face">
        <source>Face</source>
        <translation>Estilo</translation>
    </message>
    <message id="file.version">
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message id="font.glyphs">
        <source>Glyphs</source>
        <translation>Glifos</translation>
    </message>
    <message id="font.designer">
        <source>Designer</source>
        <translation>Designer</translation>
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
        <translation>Tamanhos de bitmap</translation>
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
        <translation>Latino estendido</translation>
    </message>
    <message id="font.currency">
        <source>Numbers &amp; Currency</source>
        <translation>Números e moedas</translation>
    </message>
    <message id="font.symbols">
        <source>Symbols &amp; Punctuation</source>
        <translation>Símbolos e pontuação</translation>
    </message>
    <message id="font.cjk">
        <source>Other Scripts</source>
        <translation>Outras escritas</translation>
    </message>
    <message id="font.previous">
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message id="font.next">
        <source>Next Page</source>
        <translation>Próxima página</translation>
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
        <translation>Esta fonte não cobre nenhum caractere.</translation>
    </message>
</context>
</TS>
