<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.format_not_recognized">
        <source>The file is not a media file that can be played.</source>
        <translation>이 파일은 재생할 수 있는 미디어 파일이 아닙니다.</translation>
    </message>
    <message id="media.export_failed">
        <source>The clip could not be exported.</source>
        <translation>클립을 내보낼 수 없습니다.</translation>
    </message>
    <message id="media.decode_failed">
        <source>The media could not be decoded.</source>
        <translation>미디어를 디코딩할 수 없습니다.</translation>
    </message>
    <message id="media.invalid_source">
        <source>The requested time is not a valid position in the media.</source>
        <translation>요청한 시간이 미디어의 유효한 위치가 아닙니다.</translation>
    </message>
    <message id="media.decoder_not_found">
        <source>No decoder is available for this media.</source>
        <translation>이 미디어에 사용할 수 있는 디코더가 없습니다.</translation>
    </message>
    <message id="media.libraries_unavailable">
        <source>The media libraries cannot be loaded.</source>
        <translation>미디어 라이브러리를 불러올 수 없습니다.</translation>
    </message>
    <message id="media.failed">
        <source>The media could not be read.</source>
        <translation>미디어를 읽을 수 없습니다.</translation>
    </message>
    <message id="media.unreadable">
        <source>The file could not be read.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message id="font.unreadable">
        <source>The file could not be read as a font.</source>
        <translation>파일을 글꼴로 읽을 수 없습니다.</translation>
    </message>
</context>
</TS>
