<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.details">
        <source>%1 · %2 compressed</source>
        <translation>%1 · %2 в сжатом виде</translation>
    </message>
    <message id="folder.empty">
        <source>Nothing here</source>
        <translation>Здесь ничего нет</translation>
    </message>
    <message id="font.pangram_text">
        <source>The quick brown fox jumps over the lazy dog</source>
        <translation>Съешь же ещё этих мягких французских булок, да выпей чаю</translation>
    </message>
    <message id="font.mixed_text">
        <source>Handgloves 0123 &amp; Ærøskøbing — “Quiet” façade</source>
        <translation>Handgloves 0123 &amp; Ærøskøbing — «Тихий» фасад</translation>
    </message>
    <message id="font.numbers_text">
        <source>0123456789 $€£¥ +−×÷=%</source>
        <translation>0123456789 $€£¥ +−×÷=%</translation>
    </message>
    <message id="font.pangram">
        <source>Pangram</source>
        <translation>Панграмма</translation>
    </message>
    <message id="font.mixed">
        <source>Mixed</source>
        <translation>Смешанный</translation>
    </message>
    <message id="font.numbers">
        <source>Numbers</source>
        <translation>Цифры</translation>
    </message>
    <message id="font.type">
        <source>Type something</source>
        <translation>Введите что-нибудь</translation>
    </message>
    <message id="font.points">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="font.details">
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message id="font.postscript">
        <source>PostScript Name</source>
        <translation>Имя PostScript</translation>
    </message>
    <message id="font.family">
        <source>Family</source>
        <translation>Семейство</translation>
    </message>
    <message id="font.face">
        <source>Face</source>
        <translation>Начертание</translation>
    </message>
    <message id="file.version">
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message id="font.glyphs">
        <source>Glyphs</source>
        <translation>Глифы</translation>
    </message>
    <message id="font.designer">
        <source>Designer</source>
        <translation>Дизайнер</translation>
    </message>
    <message id="font.manufacturer">
        <source>Manufacturer</source>
        <translation>Производитель</translation>
    </message>
    <message id="font.copyright">
        <source>Copyright</source>
        <translation>Авторские права</translation>
    </message>
    <message id="font.strikes">
        <source>Bitmap sizes</source>
        <translation>Растровые размеры</translation>
    </message>
    <message id="font.strike_sizes">
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message id="font.characters">
        <source>Characters</source>
        <translation>Символы</translation>
    </message>
    <message id="font.group">
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message id="font.latin">
        <source>Latin</source>
        <translation>Латиница</translation>
    </message>
    <message id="font.extended">
        <source>Extended Latin</source>
        <translation>Расширенная латиница</translation>
    </message>
    <message id="font.currency">
        <source>Numbers &amp; Currency</source>
        <translation>Цифры и валюты</translation>
    </message>
    <message id="font.symbols">
        <source>Symbols &amp; Punctuation</source>
        <translation>Символы и пунктуация</translation>
    </message>
    <message id="font.cjk">
        <source>Other Scripts</source>
        <translation>Другие письменности</translation>
    </message>
    <message id="font.previous">
        <source>Previous Page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message id="font.next">
        <source>Next Page</source>
        <translation>Следующая страница</translation>
    </message>
    <message id="font.unicode">
        <source>U+%1</source>
        <translation>U+%1</translation>
    </message>
    <message id="font.glyph_id">
        <source>%1 · Glyph %2</source>
        <translation>%1 · глиф %2</translation>
    </message>
    <message id="font.no_characters">
        <source>This font covers no characters.</source>
        <translation>Этот шрифт не содержит символов.</translation>
    </message>
</context>
</TS>
