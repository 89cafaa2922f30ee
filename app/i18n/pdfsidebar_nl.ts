<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.outline">
        <source>Outline</source>
        <translation>Inhoudsopgave</translation>
    </message>
    <message id="pdf.thumbnails">
        <source>Pages</source>
        <translation>Pagina's</translation>
    </message>
    <message id="pdf.empty_outline">
        <source>This document has no outline.</source>
        <translation>Dit document heeft geen inhoudsopgave.</translation>
    </message>
    <message id="pdf.no_text">
        <source>No text was found on this page.</source>
        <translation>Er is geen tekst gevonden op deze pagina.</translation>
    </message>
</context>
</TS>
