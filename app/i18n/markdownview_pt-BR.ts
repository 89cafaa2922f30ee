<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="md.export_docx_progress">
        <source>Converting to Word…</source>
        <translation>Convertendo para Word…</translation>
    </message>
    <message id="md.export_cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
