<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="office.invalid_links">
        <source>The document's internal links are damaged or point outside the document.</source>
        <translation>Wewnętrzne odnośniki dokumentu są uszkodzone lub wskazują poza dokument.</translation>
    </message>
    <message id="sheet.invalid">
        <source>The spreadsheet is damaged or uses a structure that cannot be read.</source>
        <translation>Arkusz kalkulacyjny jest uszkodzony lub ma strukturę, której nie można odczytać.</translation>
    </message>
    <message id="sheet.bad_path">
        <source>The spreadsheet refers to a worksheet that is missing or lies outside the workbook.</source>
        <translation>Arkusz kalkulacyjny odwołuje się do arkusza, którego brakuje lub który leży poza skoroszytem.</translation>
    </message>
    <message id="sheet.empty">
        <source>The spreadsheet contains no worksheets.</source>
        <translation>Arkusz kalkulacyjny nie zawiera arkuszy.</translation>
    </message>
    <message id="sheet.export_large">
        <source>The selection is too large to export. Select fewer rows and try again.</source>
        <translation>Zaznaczenie jest za duże do eksportu. Zaznacz mniej wierszy i spróbuj ponownie.</translation>
    </message>
</context>
</TS>
