<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="markdown.png_dimensions">
        <source>Image dimensions exceed PNG format limits.</source>
        <translation>Le dimensioni dell'immagine superano i limiti del formato PNG.</translation>
    </message>
</context>
</TS>
