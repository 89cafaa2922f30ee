<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.outline">
        <source>Outline</source>
        <translation>アウトライン</translation>
    </message>
    <message id="pdf.thumbnails">
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message id="pdf.empty_outline">
        <source>This document has no outline.</source>
        <translation>この文書にはアウトラインがありません。</translation>
    </message>
    <message id="pdf.no_text">
        <source>No text was found on this page.</source>
        <translation>このページにテキストは見つかりませんでした。</translation>
    </message>
</context>
</TS>
