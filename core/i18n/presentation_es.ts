<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="presentation.invalid">
        <source>The presentation is damaged or uses a structure that cannot be read.</source>
        <translation>La presentación está dañada o usa una estructura que no se puede leer.</translation>
    </message>
    <message id="presentation.chart">
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message id="presentation.image">
        <source>A picture in the presentation could not be decoded.</source>
        <translation>No se pudo decodificar una imagen de la presentación.</translation>
    </message>
</context>
</TS>
