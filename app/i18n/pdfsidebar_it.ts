<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.outline">
        <source>Outline</source>
        <translation>Struttura</translation>
    </message>
    <message id="pdf.thumbnails">
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message id="pdf.empty_outline">
        <source>This document has no outline.</source>
        <translation>Questo documento non ha una struttura.</translation>
    </message>
    <message id="pdf.no_text">
        <source>No text was found on this page.</source>
        <translation>Nessun testo trovato in questa pagina.</translation>
    </message>
</context>
</TS>
