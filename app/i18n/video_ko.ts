<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.webkit_failed">
        <source>The file could not be played.</source>
        <translation>파일을 재생할 수 없습니다.</translation>
    </message>
    <message id="media.web_process_terminated">
        <source>The player stopped working.</source>
        <translation>플레이어가 작동을 멈췄습니다.</translation>
    </message>
    <message id="video.edit.rotate">
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message id="video.edit.export_video">
        <source>Export Video</source>
        <translation>비디오 내보내기</translation>
    </message>
</context>
</TS>
