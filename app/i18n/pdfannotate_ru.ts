<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.text">
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message id="pdf.add_text">
        <source>Add a text box</source>
        <translation>Добавить текстовое поле</translation>
    </message>
    <message id="pdf.highlight">
        <source>Highlight the selected text</source>
        <translation>Выделить выбранный текст</translation>
    </message>
    <message id="pdf.highlight_color">
        <source>Highlight colour</source>
        <translation>Цвет выделения</translation>
    </message>
    <message id="pdf.highlight.yellow">
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message id="pdf.highlight.green">
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message id="pdf.highlight.blue">
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message id="pdf.highlight.pink">
        <source>Pink</source>
        <translation>Розовый</translation>
    </message>
    <message id="pdf.highlight.purple">
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message id="pdf.delete_annotation">
        <source>Delete the selected annotation</source>
        <translation>Удалить выбранную аннотацию</translation>
    </message>
    <message id="pdf.delete_annotation_short">
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message id="pdf.edit_text">
        <source>Edit Text</source>
        <translation>Изменить текст</translation>
    </message>
    <message id="pdf.copy_text">
        <source>Copy Text</source>
        <translation>Копировать текст</translation>
    </message>
    <message id="pdf.format_text">
        <source>Text format</source>
        <translation>Формат текста</translation>
    </message>
    <message id="pdf.font_size">
        <source>Font size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message id="pdf.point_size">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="pdf.white_fill">
        <source>White fill</source>
        <translation>Белая заливка</translation>
    </message>
    <message id="pdf.black">
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message id="pdf.red">
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message id="pdf.blue">
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message id="pdf.green">
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
</context>
</TS>
