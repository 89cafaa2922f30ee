<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="audio.export.action">
        <source>Export Audio</source>
        <translation>오디오 내보내기</translation>
    </message>
    <message id="media.back">
        <source>Back 10 Seconds</source>
        <translation>10초 뒤로</translation>
    </message>
    <message id="media.edit.reset">
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message id="media.export.format">
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message id="media.export.original">
        <source>Keep</source>
        <translation>원본 유지</translation>
    </message>
    <message id="media.forward">
        <source>Forward 10 Seconds</source>
        <translation>10초 앞으로</translation>
    </message>
    <message id="media.pause">
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message id="media.play">
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message id="media.position">
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message id="video.edit.extract_audio">
        <source>Extract Audio</source>
        <translation>오디오 추출</translation>
    </message>
    <message id="video.export.fps">
        <source>Frame Rate</source>
        <translation>프레임 레이트</translation>
    </message>
    <message id="video.export.resolution">
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
</context>
</TS>
