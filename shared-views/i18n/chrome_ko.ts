<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="file.clear">
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message id="file.count">
        <source>%1 files</source>
        <translation>파일 %1개</translation>
    </message>
    <message id="file.one">
        <source>1 file</source>
        <translation>파일 1개</translation>
    </message>
    <message id="file.search">
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message id="folder.count">
        <source>%1 folders</source>
        <translation>폴더 %1개</translation>
    </message>
    <message id="folder.one">
        <source>1 folder</source>
        <translation>폴더 1개</translation>
    </message>
    <message id="md.appearance.canvas">
        <source>Canvas</source>
        <translation>캔버스</translation>
    </message>
    <message id="md.appearance.font_size">
        <source>Font size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message id="md.appearance.green">
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message id="md.appearance.sepia">
        <source>Sepia</source>
        <translation>세피아</translation>
    </message>
    <message id="md.appearance.swiss">
        <source>Swiss</source>
        <translation>스위스</translation>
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
