<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.mosaic.smart">
        <source>Smart Mosaic</source>
        <translation>فسيفساء ذكية</translation>
    </message>
    <message id="image.mosaic.scanning">
        <source>Scanning…</source>
        <translation>جارٍ الفحص…</translation>
    </message>
    <message id="image.mosaic.smart_hint">
        <source>Find and mask personal details such as e-mail addresses, phone numbers, faces and codes</source>
        <translation>العثور على البيانات الشخصية مثل عناوين البريد الإلكتروني وأرقام الهواتف والوجوه والرموز وإخفاؤها</translation>
    </message>
    <message id="image.mosaic.style_pixel">
        <source>Pixelate</source>
        <translation>تبكسل</translation>
    </message>
    <message id="image.mosaic.style_blur">
        <source>Blur</source>
        <translation>تمويه</translation>
    </message>
    <message id="image.mosaic.fine">
        <source>Fine</source>
        <translation>ناعم</translation>
    </message>
    <message id="image.mosaic.medium">
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message id="image.mosaic.coarse">
        <source>Coarse</source>
        <translation>خشن</translation>
    </message>
    <message id="image.mosaic.none_found">
        <source>No sensitive content found</source>
        <translation>لم يُعثر على محتوى حساس</translation>
    </message>
    <message id="image.mosaic.found_count">
        <source>Found %1 sensitive areas</source>
        <translation>عُثر على %1 مناطق حساسة</translation>
    </message>
    <message id="error.smart_mosaic_failed">
        <source>The image could not be scanned for sensitive content.</source>
        <translation>تعذر فحص الصورة بحثًا عن محتوى حساس.</translation>
    </message>
</context>
</TS>
