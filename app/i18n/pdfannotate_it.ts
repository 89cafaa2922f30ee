<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.text">
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message id="pdf.add_text">
        <source>Add a text box</source>
        <translation>Aggiungi una casella di testo</translation>
    </message>
    <message id="pdf.highlight">
        <source>Highlight the selected text</source>
        <translation>Evidenzia il testo selezionato</translation>
    </message>
    <message id="pdf.highlight_color">
        <source>Highlight colour</source>
        <translation>Colore evidenziazione</translation>
    </message>
    <message id="pdf.highlight.yellow">
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message id="pdf.highlight.green">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="pdf.highlight.blue">
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message id="pdf.highlight.pink">
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message id="pdf.highlight.purple">
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message id="pdf.delete_annotation">
        <source>Delete the selected annotation</source>
        <translation>Elimina l'annotazione selezionata</translation>
    </message>
    <message id="pdf.delete_annotation_short">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="pdf.edit_text">
        <source>Edit Text</source>
        <translation>Modifica testo</translation>
    </message>
    <message id="pdf.copy_text">
        <source>Copy Text</source>
        <translation>Copia testo</translation>
    </message>
    <message id="pdf.format_text">
        <source>Text format</source>
        <translation>Formato testo</translation>
    </message>
    <message id="pdf.font_size">
        <source>Font size</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message id="pdf.point_size">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="pdf.white_fill">
        <source>White fill</source>
        <translation>Riempimento bianco</translation>
    </message>
    <message id="pdf.black">
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message id="pdf.red">
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message id="pdf.blue">
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message id="pdf.green">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
</context>
</TS>
