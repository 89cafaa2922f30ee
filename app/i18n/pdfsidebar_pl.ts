<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.outline">
        <source>Outline</source>
        <translation>Konspekt</translation>
    </message>
    <message id="pdf.thumbnails">
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message id="pdf.empty_outline">
        <source>This document has no outline.</source>
        <translation>Ten dokument nie ma konspektu.</translation>
    </message>
    <message id="pdf.no_text">
        <source>No text was found on this page.</source>
        <translation>Na tej stronie nie znaleziono tekstu.</translation>
    </message>
</context>
</TS>
