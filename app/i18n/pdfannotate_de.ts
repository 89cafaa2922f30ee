<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.text">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="pdf.add_text">
        <source>Add a text box</source>
        <translation>Textfeld hinzufügen</translation>
    </message>
    <message id="pdf.highlight">
        <source>Highlight the selected text</source>
        <translation>Ausgewählten Text hervorheben</translation>
    </message>
    <message id="pdf.highlight_color">
        <source>Highlight colour</source>
        <translation>Hervorhebungsfarbe</translation>
    </message>
    <message id="pdf.highlight.yellow">
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message id="pdf.highlight.green">
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message id="pdf.highlight.blue">
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message id="pdf.highlight.pink">
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message id="pdf.highlight.purple">
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message id="pdf.delete_annotation">
        <source>Delete the selected annotation</source>
        <translation>Ausgewählte Anmerkung löschen</translation>
    </message>
    <message id="pdf.delete_annotation_short">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="pdf.edit_text">
        <source>Edit Text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message id="pdf.copy_text">
        <source>Copy Text</source>
        <translation>Text kopieren</translation>
    </message>
    <message id="pdf.format_text">
        <source>Text format</source>
        <translation>Textformat</translation>
    </message>
    <message id="pdf.font_size">
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message id="pdf.point_size">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="pdf.white_fill">
        <source>White fill</source>
        <translation>Weiße Füllung</translation>
    </message>
    <message id="pdf.black">
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message id="pdf.red">
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message id="pdf.blue">
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message id="pdf.green">
        <source>Green</source>
        <translation>Grün</translation>
    </message>
</context>
</TS>
