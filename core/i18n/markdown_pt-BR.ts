<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="markdown.png_dimensions">
        <source>Image dimensions exceed PNG format limits.</source>
        <translation>As dimensões da imagem excedem os limites do formato PNG.</translation>
    </message>
</context>
</TS>
