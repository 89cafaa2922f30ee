<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="office.invalid_links">
        <source>The document's internal links are damaged or point outside the document.</source>
        <translation>Los enlaces internos del documento están dañados o apuntan fuera del documento.</translation>
    </message>
    <message id="sheet.invalid">
        <source>The spreadsheet is damaged or uses a structure that cannot be read.</source>
        <translation>La hoja de cálculo está dañada o usa una estructura que no se puede leer.</translation>
    </message>
    <message id="sheet.bad_path">
        <source>The spreadsheet refers to a worksheet that is missing or lies outside the workbook.</source>
        <translation>La hoja de cálculo hace referencia a una hoja que falta o está fuera del libro.</translation>
    </message>
    <message id="sheet.empty">
        <source>The spreadsheet contains no worksheets.</source>
        <translation>La hoja de cálculo no contiene hojas.</translation>
    </message>
    <message id="sheet.export_large">
        <source>The selection is too large to export. Select fewer rows and try again.</source>
        <translation>La selección es demasiado grande para exportarla. Seleccione menos filas e inténtelo de nuevo.</translation>
    </message>
</context>
</TS>
