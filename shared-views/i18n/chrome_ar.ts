<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="file.clear">
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message id="file.count">
        <source>%1 files</source>
        <translation>%1 ملفات</translation>
    </message>
    <message id="file.one">
        <source>1 file</source>
        <translation>ملف واحد</translation>
    </message>
    <message id="file.search">
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message id="folder.count">
        <source>%1 folders</source>
        <translation>%1 مجلدات</translation>
    </message>
    <message id="folder.one">
        <source>1 folder</source>
        <translation>مجلد واحد</translation>
    </message>
    <message id="md.appearance.canvas">
        <source>Canvas</source>
        <translation>اللوحة</translation>
    </message>
    <message id="md.appearance.font_size">
        <source>Font size</source>
        <translation>حجم الخط</translation>
    </message>
    <message id="md.appearance.green">
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message id="md.appearance.sepia">
        <source>Sepia</source>
        <translation>بني داكن</translation>
    </message>
    <message id="md.appearance.swiss">
        <source>Swiss</source>
        <translation>سويسري</translation>
    </message>
    <message id="reading.larger">
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message id="reading.sample">
        <source>Aa</source>
        <translation>Aa</translation>
    </message>
    <message id="reading.smaller">
        <source>A−</source>
        <translation>A−</translation>
    </message>
</context>
</TS>
