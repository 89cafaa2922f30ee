<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="presentation.invalid">
        <source>The presentation is damaged or uses a structure that cannot be read.</source>
        <translation>Prezentacja jest uszkodzona lub ma strukturę, której nie można odczytać.</translation>
    </message>
    <message id="presentation.chart">
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
    <message id="presentation.image">
        <source>A picture in the presentation could not be decoded.</source>
        <translation>Nie można zdekodować obrazu w prezentacji.</translation>
    </message>
</context>
</TS>
