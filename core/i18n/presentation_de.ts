<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="presentation.invalid">
        <source>The presentation is damaged or uses a structure that cannot be read.</source>
        <translation>Die Präsentation ist beschädigt oder verwendet eine Struktur, die nicht gelesen werden kann.</translation>
    </message>
    <message id="presentation.chart">
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message id="presentation.image">
        <source>A picture in the presentation could not be decoded.</source>
        <translation>Ein Bild in der Präsentation konnte nicht dekodiert werden.</translation>
    </message>
</context>
</TS>
