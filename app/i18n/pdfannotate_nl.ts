<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.text">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="pdf.add_text">
        <source>Add a text box</source>
        <translation>Tekstvak toevoegen</translation>
    </message>
    <message id="pdf.highlight">
        <source>Highlight the selected text</source>
        <translation>Geselecteerde tekst markeren</translation>
    </message>
    <message id="pdf.highlight_color">
        <source>Highlight colour</source>
        <translation>Markeerkleur</translation>
    </message>
    <message id="pdf.highlight.yellow">
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message id="pdf.highlight.green">
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message id="pdf.highlight.blue">
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message id="pdf.highlight.pink">
        <source>Pink</source>
        <translation>Roze</translation>
    </message>
    <message id="pdf.highlight.purple">
        <source>Purple</source>
        <translation>Paars</translation>
    </message>
    <message id="pdf.delete_annotation">
        <source>Delete the selected annotation</source>
        <translation>Geselecteerde annotatie verwijderen</translation>
    </message>
    <message id="pdf.delete_annotation_short">
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="pdf.edit_text">
        <source>Edit Text</source>
        <translation>Tekst bewerken</translation>
    </message>
    <message id="pdf.copy_text">
        <source>Copy Text</source>
        <translation>Tekst kopiëren</translation>
    </message>
    <message id="pdf.format_text">
        <source>Text format</source>
        <translation>Tekstopmaak</translation>
    </message>
    <message id="pdf.font_size">
        <source>Font size</source>
        <translation>Lettergrootte</translation>
    </message>
    <message id="pdf.point_size">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="pdf.white_fill">
        <source>White fill</source>
        <translation>Witte vulling</translation>
    </message>
    <message id="pdf.black">
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message id="pdf.red">
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message id="pdf.blue">
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message id="pdf.green">
        <source>Green</source>
        <translation>Groen</translation>
    </message>
</context>
</TS>
