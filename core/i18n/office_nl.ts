<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="office.invalid_links">
        <source>The document's internal links are damaged or point outside the document.</source>
        <translation>De interne koppelingen van het document zijn beschadigd of verwijzen buiten het document.</translation>
    </message>
    <message id="sheet.invalid">
        <source>The spreadsheet is damaged or uses a structure that cannot be read.</source>
        <translation>Het rekenblad is beschadigd of gebruikt een structuur die niet kan worden gelezen.</translation>
    </message>
    <message id="sheet.bad_path">
        <source>The spreadsheet refers to a worksheet that is missing or lies outside the workbook.</source>
        <translation>Het rekenblad verwijst naar een werkblad dat ontbreekt of buiten de werkmap ligt.</translation>
    </message>
    <message id="sheet.empty">
        <source>The spreadsheet contains no worksheets.</source>
        <translation>Het rekenblad bevat geen werkbladen.</translation>
    </message>
    <message id="sheet.export_large">
        <source>The selection is too large to export. Select fewer rows and try again.</source>
        <translation>De selectie is te groot om te exporteren. Selecteer minder rijen en probeer het opnieuw.</translation>
    </message>
</context>
</TS>
