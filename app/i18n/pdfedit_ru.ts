<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdfedit.syntax">
        <source>The PDF file is not in the form the editor can read.</source>
        <translation>Файл PDF имеет форму, которую редактор не может прочитать.</translation>
    </message>
    <message id="pdfedit.unsupported_stream">
        <source>The PDF file uses a structure the editor does not support.</source>
        <translation>Файл PDF использует структуру, которую редактор не поддерживает.</translation>
    </message>
    <message id="pdfedit.invalid_font">
        <source>The text uses a font the editor cannot work with.</source>
        <translation>В тексте используется шрифт, с которым редактор не может работать.</translation>
    </message>
    <message id="pdfedit.invalid_graphics_state">
        <source>The page draws in a way the editor cannot follow.</source>
        <translation>Страница отрисовывается способом, который редактор не может обработать.</translation>
    </message>
    <message id="pdfedit.invalid_reference">
        <source>The PDF file refers to an object that is not where it should be.</source>
        <translation>Файл PDF ссылается на объект, которого нет на ожидаемом месте.</translation>
    </message>
    <message id="pdfedit.compression">
        <source>Compressed data in the PDF file could not be unpacked or packed.</source>
        <translation>Не удалось распаковать или упаковать сжатые данные в файле PDF.</translation>
    </message>
</context>
</TS>
