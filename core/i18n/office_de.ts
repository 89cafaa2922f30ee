<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="office.invalid_links">
        <source>The document's internal links are damaged or point outside the document.</source>
        <translation>Die internen Verweise des Dokuments sind beschädigt oder zeigen aus dem Dokument hinaus.</translation>
    </message>
    <message id="sheet.invalid">
        <source>The spreadsheet is damaged or uses a structure that cannot be read.</source>
        <translation>Die Tabelle ist beschädigt oder verwendet eine Struktur, die nicht gelesen werden kann.</translation>
    </message>
    <message id="sheet.bad_path">
        <source>The spreadsheet refers to a worksheet that is missing or lies outside the workbook.</source>
        <translation>Die Tabelle verweist auf ein Arbeitsblatt, das fehlt oder außerhalb der Arbeitsmappe liegt.</translation>
    </message>
    <message id="sheet.empty">
        <source>The spreadsheet contains no worksheets.</source>
        <translation>Die Tabelle enthält keine Arbeitsblätter.</translation>
    </message>
    <message id="sheet.export_large">
        <source>The selection is too large to export. Select fewer rows and try again.</source>
        <translation>Die Auswahl ist zu groß für den Export. Wählen Sie weniger Zeilen aus und versuchen Sie es erneut.</translation>
    </message>
</context>
</TS>
