<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="office.invalid_links">
        <source>The document's internal links are damaged or point outside the document.</source>
        <translation>I collegamenti interni del documento sono danneggiati o puntano fuori dal documento.</translation>
    </message>
    <message id="sheet.invalid">
        <source>The spreadsheet is damaged or uses a structure that cannot be read.</source>
        <translation>Il foglio di calcolo è danneggiato o usa una struttura non leggibile.</translation>
    </message>
    <message id="sheet.bad_path">
        <source>The spreadsheet refers to a worksheet that is missing or lies outside the workbook.</source>
        <translation>Il foglio di calcolo fa riferimento a un foglio mancante o esterno alla cartella di lavoro.</translation>
    </message>
    <message id="sheet.empty">
        <source>The spreadsheet contains no worksheets.</source>
        <translation>Il foglio di calcolo non contiene fogli.</translation>
    </message>
    <message id="sheet.export_large">
        <source>The selection is too large to export. Select fewer rows and try again.</source>
        <translation>La selezione è troppo grande per essere esportata. Selezionare meno righe e riprovare.</translation>
    </message>
</context>
</TS>
