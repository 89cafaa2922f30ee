<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="md.rich_text_copied">
        <source>Rich text copied</source>
        <translation>نُسخ النص المنسق</translation>
    </message>
</context>
</TS>
