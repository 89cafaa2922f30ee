<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="presentation.invalid">
        <source>The presentation is damaged or uses a structure that cannot be read.</source>
        <translation>A apresentação está danificada ou usa uma estrutura que não pode ser lida.</translation>
    </message>
    <message id="presentation.chart">
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message id="presentation.image">
        <source>A picture in the presentation could not be decoded.</source>
        <translation>Não foi possível decodificar uma imagem da apresentação.</translation>
    </message>
</context>
</TS>
