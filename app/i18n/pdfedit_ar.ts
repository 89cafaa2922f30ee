<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdfedit.syntax">
        <source>The PDF file is not in the form the editor can read.</source>
        <translation>ملف PDF ليس بالشكل الذي يستطيع المحرر قراءته.</translation>
    </message>
    <message id="pdfedit.unsupported_stream">
        <source>The PDF file uses a structure the editor does not support.</source>
        <translation>يستخدم ملف PDF بنية لا يدعمها المحرر.</translation>
    </message>
    <message id="pdfedit.invalid_font">
        <source>The text uses a font the editor cannot work with.</source>
        <translation>يستخدم النص خطًا لا يستطيع المحرر التعامل معه.</translation>
    </message>
    <message id="pdfedit.invalid_graphics_state">
        <source>The page draws in a way the editor cannot follow.</source>
        <translation>تُرسم الصفحة بطريقة لا يستطيع المحرر تتبعها.</translation>
    </message>
    <message id="pdfedit.invalid_reference">
        <source>The PDF file refers to an object that is not where it should be.</source>
        <translation>يشير ملف PDF إلى كائن ليس في مكانه الصحيح.</translation>
    </message>
    <message id="pdfedit.compression">
        <source>Compressed data in the PDF file could not be unpacked or packed.</source>
        <translation>تعذر فك ضغط البيانات المضغوطة في ملف PDF أو ضغطها.</translation>
    </message>
</context>
</TS>
