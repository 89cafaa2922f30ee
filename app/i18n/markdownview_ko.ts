<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="md.export_docx_progress">
        <source>Converting to Word…</source>
        <translation>Word로 변환 중…</translation>
    </message>
    <message id="md.export_cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
</TS>
