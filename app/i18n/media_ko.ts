<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.no_audio_output">
        <source>No sound device is available: audio cannot play.</source>
        <translation>사용 가능한 사운드 장치가 없어 오디오를 재생할 수 없습니다.</translation>
    </message>
    <message id="media.unplayable">
        <source>This media cannot be played</source>
        <translation>이 미디어를 재생할 수 없습니다</translation>
    </message>
    <message id="media.ends_early">
        <source>The file ends early: its media stops at %1 of %2.</source>
        <translation>파일이 일찍 끝납니다: 미디어가 %2 중 %1에서 멈춥니다.</translation>
    </message>
    <message id="media.unsupported">
        <source>The file's format or codec is not supported.</source>
        <translation>파일의 형식 또는 코덱을 지원하지 않습니다.</translation>
    </message>
</context>
</TS>
