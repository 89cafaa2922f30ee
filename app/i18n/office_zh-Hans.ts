<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="rich.export_progress">
        <source>Exporting PDF…</source>
        <translation>正在导出 PDF…</translation>
    </message>
</context>
</TS>
