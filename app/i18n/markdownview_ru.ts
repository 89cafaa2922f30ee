<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="md.export_docx_progress">
        <source>Converting to Word…</source>
        <translation>Преобразование в Word…</translation>
    </message>
    <message id="md.export_cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
