<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="rich.export_progress">
        <source>Exporting PDF…</source>
        <translation>PDF 내보내는 중…</translation>
    </message>
</context>
</TS>
