<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="sheet.row_number">
        <source>Row</source>
        <translation>행</translation>
    </message>
    <message id="sheet.copy_csv">
        <source>Copy as CSV</source>
        <translation>CSV로 복사</translation>
    </message>
    <message id="sheet.copy_md">
        <source>Copy as Markdown</source>
        <translation>Markdown으로 복사</translation>
    </message>
    <message id="sheet.export_csv">
        <source>Export as CSV…</source>
        <translation>CSV로 내보내기…</translation>
    </message>
    <message id="sheet.export_md">
        <source>Export as Markdown…</source>
        <translation>Markdown으로 내보내기…</translation>
    </message>
    <message id="presentation.position">
        <source>Slide %1 of %2</source>
        <translation>슬라이드 %1/%2</translation>
    </message>
    <message id="presentation.notes">
        <source>Speaker Notes</source>
        <translation>발표자 노트</translation>
    </message>
</context>
</TS>
