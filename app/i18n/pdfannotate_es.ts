<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.text">
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message id="pdf.add_text">
        <source>Add a text box</source>
        <translation>Añadir un cuadro de texto</translation>
    </message>
    <message id="pdf.highlight">
        <source>Highlight the selected text</source>
        <translation>Resaltar el texto seleccionado</translation>
    </message>
    <message id="pdf.highlight_color">
        <source>Highlight colour</source>
        <translation>Color de resaltado</translation>
    </message>
    <message id="pdf.highlight.yellow">
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message id="pdf.highlight.green">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="pdf.highlight.blue">
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message id="pdf.highlight.pink">
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message id="pdf.highlight.purple">
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message id="pdf.delete_annotation">
        <source>Delete the selected annotation</source>
        <translation>Eliminar la anotación seleccionada</translation>
    </message>
    <message id="pdf.delete_annotation_short">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="pdf.edit_text">
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message id="pdf.copy_text">
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message id="pdf.format_text">
        <source>Text format</source>
        <translation>Formato del texto</translation>
    </message>
    <message id="pdf.font_size">
        <source>Font size</source>
        <translation>Tamaño de letra</translation>
    </message>
    <message id="pdf.point_size">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="pdf.white_fill">
        <source>White fill</source>
        <translation>Relleno blanco</translation>
    </message>
    <message id="pdf.black">
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message id="pdf.red">
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message id="pdf.blue">
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message id="pdf.green">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
</context>
</TS>
