<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.text">
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message id="pdf.add_text">
        <source>Add a text box</source>
        <translation>Ajouter une zone de texte</translation>
    </message>
    <message id="pdf.highlight">
        <source>Highlight the selected text</source>
        <translation>Surligner le texte sélectionné</translation>
    </message>
    <message id="pdf.highlight_color">
        <source>Highlight colour</source>
        <translation>Couleur de surlignage</translation>
    </message>
    <message id="pdf.highlight.yellow">
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message id="pdf.highlight.green">
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message id="pdf.highlight.blue">
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message id="pdf.highlight.pink">
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message id="pdf.highlight.purple">
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message id="pdf.delete_annotation">
        <source>Delete the selected annotation</source>
        <translation>Supprimer l’annotation sélectionnée</translation>
    </message>
    <message id="pdf.delete_annotation_short">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="pdf.edit_text">
        <source>Edit Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message id="pdf.copy_text">
        <source>Copy Text</source>
        <translation>Copier le texte</translation>
    </message>
    <message id="pdf.format_text">
        <source>Text format</source>
        <translation>Format du texte</translation>
    </message>
    <message id="pdf.font_size">
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message id="pdf.point_size">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="pdf.white_fill">
        <source>White fill</source>
        <translation>Fond blanc</translation>
    </message>
    <message id="pdf.black">
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message id="pdf.red">
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message id="pdf.blue">
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message id="pdf.green">
        <source>Green</source>
        <translation>Vert</translation>
    </message>
</context>
</TS>
