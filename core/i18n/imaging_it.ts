<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="imaging.vision_failed">
        <source>The image could not be analysed.</source>
        <translation>Impossibile analizzare l'immagine.</translation>
    </message>
</context>
</TS>
