<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="sheet.row_number">
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message id="sheet.copy_csv">
        <source>Copy as CSV</source>
        <translation>Copiar como CSV</translation>
    </message>
    <message id="sheet.copy_md">
        <source>Copy as Markdown</source>
        <translation>Copiar como Markdown</translation>
    </message>
    <message id="sheet.export_csv">
        <source>Export as CSV…</source>
        <translation>Exportar como CSV…</translation>
    </message>
    <message id="sheet.export_md">
        <source>Export as Markdown…</source>
        <translation>Exportar como Markdown…</translation>
    </message>
    <message id="presentation.position">
        <source>Slide %1 of %2</source>
        <translation>Diapositiva %1 de %2</translation>
    </message>
    <message id="presentation.notes">
        <source>Speaker Notes</source>
        <translation>Notas del orador</translation>
    </message>
</context>
</TS>
