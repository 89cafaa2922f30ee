<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="md.export_docx_progress">
        <source>Converting to Word…</source>
        <translation>Konwertowanie do formatu Word…</translation>
    </message>
    <message id="md.export_cancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
</TS>
