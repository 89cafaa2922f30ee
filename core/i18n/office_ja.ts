<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="office.invalid_links">
        <source>The document's internal links are damaged or point outside the document.</source>
        <translation>文書の内部リンクが破損しているか、文書の外を指しています。</translation>
    </message>
    <message id="sheet.invalid">
        <source>The spreadsheet is damaged or uses a structure that cannot be read.</source>
        <translation>スプレッドシートが破損しているか、読み込めない構造を使用しています。</translation>
    </message>
    <message id="sheet.bad_path">
        <source>The spreadsheet refers to a worksheet that is missing or lies outside the workbook.</source>
        <translation>スプレッドシートが、存在しないかブックの外にあるワークシートを参照しています。</translation>
    </message>
    <message id="sheet.empty">
        <source>The spreadsheet contains no worksheets.</source>
        <translation>スプレッドシートにワークシートがありません。</translation>
    </message>
    <message id="sheet.export_large">
        <source>The selection is too large to export. Select fewer rows and try again.</source>
        <translation>選択範囲が大きすぎてエクスポートできません。行を減らしてもう一度お試しください。</translation>
    </message>
</context>
</TS>
