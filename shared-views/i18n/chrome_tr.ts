<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="file.clear">
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message id="file.count">
        <source>%1 files</source>
        <translation>%1 dosya</translation>
    </message>
    <message id="file.one">
        <source>1 file</source>
        <translation>1 dosya</translation>
    </message>
    <message id="file.search">
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message id="folder.count">
        <source>%1 folders</source>
        <translation>%1 klasör</translation>
    </message>
    <message id="folder.one">
        <source>1 folder</source>
        <translation>1 klasör</translation>
    </message>
    <message id="md.appearance.canvas">
        <source>Canvas</source>
        <translation>Tuval</translation>
    </message>
    <message id="md.appearance.font_size">
        <source>Font size</source>
        <translation>Yazı tipi boyutu</translation>
    </message>
    <message id="md.appearance.green">
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message id="md.appearance.sepia">
        <source>Sepia</source>
        <translation>Sepya</translation>
    </message>
    <message id="md.appearance.swiss">
        <source>Swiss</source>
        <translation>İsviçre</translation>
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
