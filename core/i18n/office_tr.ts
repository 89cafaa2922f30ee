<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="office.invalid_links">
        <source>The document's internal links are damaged or point outside the document.</source>
        <translation>Belgenin iç bağlantıları hasarlı ya da belgenin dışını gösteriyor.</translation>
    </message>
    <message id="sheet.invalid">
        <source>The spreadsheet is damaged or uses a structure that cannot be read.</source>
        <translation>Hesap tablosu hasarlı ya da okunamayan bir yapı kullanıyor.</translation>
    </message>
    <message id="sheet.bad_path">
        <source>The spreadsheet refers to a worksheet that is missing or lies outside the workbook.</source>
        <translation>Hesap tablosu, eksik olan ya da çalışma kitabının dışında kalan bir çalışma sayfasına başvuruyor.</translation>
    </message>
    <message id="sheet.empty">
        <source>The spreadsheet contains no worksheets.</source>
        <translation>Hesap tablosunda çalışma sayfası yok.</translation>
    </message>
    <message id="sheet.export_large">
        <source>The selection is too large to export. Select fewer rows and try again.</source>
        <translation>Seçim dışa aktarılamayacak kadar büyük. Daha az satır seçip yeniden deneyin.</translation>
    </message>
</context>
</TS>
