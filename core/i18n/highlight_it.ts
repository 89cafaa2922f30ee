<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="text.highlight_failed">
        <source>The code could not be highlighted.</source>
        <translation>Impossibile evidenziare il codice.</translation>
    </message>
</context>
</TS>
