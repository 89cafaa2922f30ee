<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="md.export_docx_progress">
        <source>Converting to Word…</source>
        <translation>正在转换为 Word…</translation>
    </message>
    <message id="md.export_cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
