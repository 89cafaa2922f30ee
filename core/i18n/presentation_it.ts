<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="presentation.invalid">
        <source>The presentation is damaged or uses a structure that cannot be read.</source>
        <translation>La presentazione è danneggiata o usa una struttura non leggibile.</translation>
    </message>
    <message id="presentation.chart">
        <source>Chart</source>
        <translation>Grafico</translation>
    </message>
    <message id="presentation.image">
        <source>A picture in the presentation could not be decoded.</source>
        <translation>Impossibile decodificare un'immagine della presentazione.</translation>
    </message>
</context>
</TS>
