<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="presentation.invalid">
        <source>The presentation is damaged or uses a structure that cannot be read.</source>
        <translation>The presentation is damaged or uses a structure that cannot be read.</translation>
    </message>
    <message id="presentation.chart">
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
    <message id="presentation.image">
        <source>A picture in the presentation could not be decoded.</source>
        <translation>A picture in the presentation could not be decoded.</translation>
    </message>
</context>
</TS>
