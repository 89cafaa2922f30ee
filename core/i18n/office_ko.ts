<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="office.invalid_links">
        <source>The document's internal links are damaged or point outside the document.</source>
        <translation>문서의 내부 링크가 손상되었거나 문서 바깥을 가리킵니다.</translation>
    </message>
    <message id="sheet.invalid">
        <source>The spreadsheet is damaged or uses a structure that cannot be read.</source>
        <translation>스프레드시트가 손상되었거나 읽을 수 없는 구조를 사용합니다.</translation>
    </message>
    <message id="sheet.bad_path">
        <source>The spreadsheet refers to a worksheet that is missing or lies outside the workbook.</source>
        <translation>스프레드시트가 없거나 통합 문서 바깥에 있는 워크시트를 참조합니다.</translation>
    </message>
    <message id="sheet.empty">
        <source>The spreadsheet contains no worksheets.</source>
        <translation>스프레드시트에 워크시트가 없습니다.</translation>
    </message>
    <message id="sheet.export_large">
        <source>The selection is too large to export. Select fewer rows and try again.</source>
        <translation>선택 영역이 너무 커서 내보낼 수 없습니다. 더 적은 행을 선택한 후 다시 시도하십시오.</translation>
    </message>
</context>
</TS>
