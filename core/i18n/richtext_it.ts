<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="rich.unreadable">
        <source>The document is damaged or in a format that cannot be read.</source>
        <translation>Il documento è danneggiato o in un formato non leggibile.</translation>
    </message>
    <message id="rich.pdf_failed">
        <source>The document could not be turned into a PDF.</source>
        <translation>Impossibile convertire il documento in PDF.</translation>
    </message>
</context>
</TS>
