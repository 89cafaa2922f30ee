<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="presentation.invalid">
        <source>The presentation is damaged or uses a structure that cannot be read.</source>
        <translation>La présentation est endommagée ou utilise une structure illisible.</translation>
    </message>
    <message id="presentation.chart">
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message id="presentation.image">
        <source>A picture in the presentation could not be decoded.</source>
        <translation>Une image de la présentation n’a pas pu être décodée.</translation>
    </message>
</context>
</TS>
