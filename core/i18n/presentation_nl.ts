<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="presentation.invalid">
        <source>The presentation is damaged or uses a structure that cannot be read.</source>
        <translation>De presentatie is beschadigd of gebruikt een structuur die niet kan worden gelezen.</translation>
    </message>
    <message id="presentation.chart">
        <source>Chart</source>
        <translation>Grafiek</translation>
    </message>
    <message id="presentation.image">
        <source>A picture in the presentation could not be decoded.</source>
        <translation>Een afbeelding in de presentatie kon niet worden gedecodeerd.</translation>
    </message>
</context>
</TS>
