<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="file.clear">
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message id="file.count">
        <source>%1 files</source>
        <translation>%1 個檔案</translation>
    </message>
    <message id="file.one">
        <source>1 file</source>
        <translation>1 個檔案</translation>
    </message>
    <message id="file.search">
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message id="folder.count">
        <source>%1 folders</source>
        <translation>%1 個資料夾</translation>
    </message>
    <message id="folder.one">
        <source>1 folder</source>
        <translation>1 個資料夾</translation>
    </message>
    <message id="md.appearance.canvas">
        <source>Canvas</source>
        <translation>畫布</translation>
    </message>
    <message id="md.appearance.font_size">
        <source>Font size</source>
        <translation>字型大小</translation>
    </message>
    <message id="md.appearance.green">
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message id="md.appearance.sepia">
        <source>Sepia</source>
        <translation>復古棕</translation>
    </message>
    <message id="md.appearance.swiss">
        <source>Swiss</source>
        <translation>瑞士</translation>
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
