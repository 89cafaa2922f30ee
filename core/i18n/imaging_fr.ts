<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="imaging.vision_failed">
        <source>The image could not be analysed.</source>
        <translation>L’image n’a pas pu être analysée.</translation>
    </message>
</context>
</TS>
