<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.cancelled">
        <source>The operation was cancelled.</source>
        <translation>De bewerking is geannuleerd.</translation>
    </message>
    <message id="inspection.too_large">
        <source>This file is too large to open.</source>
        <translation>Dit bestand is te groot om te openen.</translation>
    </message>
</context>
</TS>
