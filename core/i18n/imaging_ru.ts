<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="imaging.vision_failed">
        <source>The image could not be analysed.</source>
        <translation>Не удалось проанализировать изображение.</translation>
    </message>
</context>
</TS>
