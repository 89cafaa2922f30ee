<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.text">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="pdf.add_text">
        <source>Add a text box</source>
        <translation>Dodaj pole tekstowe</translation>
    </message>
    <message id="pdf.highlight">
        <source>Highlight the selected text</source>
        <translation>Wyróżnij zaznaczony tekst</translation>
    </message>
    <message id="pdf.highlight_color">
        <source>Highlight colour</source>
        <translation>Kolor wyróżnienia</translation>
    </message>
    <message id="pdf.highlight.yellow">
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message id="pdf.highlight.green">
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message id="pdf.highlight.blue">
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message id="pdf.highlight.pink">
        <source>Pink</source>
        <translation>Różowy</translation>
    </message>
    <message id="pdf.highlight.purple">
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message id="pdf.delete_annotation">
        <source>Delete the selected annotation</source>
        <translation>Usuń zaznaczoną adnotację</translation>
    </message>
    <message id="pdf.delete_annotation_short">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="pdf.edit_text">
        <source>Edit Text</source>
        <translation>Edytuj tekst</translation>
    </message>
    <message id="pdf.copy_text">
        <source>Copy Text</source>
        <translation>Skopiuj tekst</translation>
    </message>
    <message id="pdf.format_text">
        <source>Text format</source>
        <translation>Format tekstu</translation>
    </message>
    <message id="pdf.font_size">
        <source>Font size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message id="pdf.point_size">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="pdf.white_fill">
        <source>White fill</source>
        <translation>Białe wypełnienie</translation>
    </message>
    <message id="pdf.black">
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message id="pdf.red">
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message id="pdf.blue">
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message id="pdf.green">
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
</context>
</TS>
