<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="markdown.png_dimensions">
        <source>Image dimensions exceed PNG format limits.</source>
        <translation>De afmetingen van de afbeelding overschrijden de grenzen van het PNG-formaat.</translation>
    </message>
</context>
</TS>
