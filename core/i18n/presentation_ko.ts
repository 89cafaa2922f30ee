<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="presentation.invalid">
        <source>The presentation is damaged or uses a structure that cannot be read.</source>
        <translation>프레젠테이션이 손상되었거나 읽을 수 없는 구조를 사용합니다.</translation>
    </message>
    <message id="presentation.chart">
        <source>Chart</source>
        <translation>차트</translation>
    </message>
    <message id="presentation.image">
        <source>A picture in the presentation could not be decoded.</source>
        <translation>프레젠테이션의 그림을 디코딩할 수 없습니다.</translation>
    </message>
</context>
</TS>
