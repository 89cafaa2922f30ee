<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="audio.export.action">
        <source>Export Audio</source>
        <translation>导出音频</translation>
    </message>
    <message id="media.back">
        <source>Back 10 Seconds</source>
        <translation>后退 10 秒</translation>
    </message>
    <message id="media.edit.reset">
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message id="media.export.format">
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message id="media.export.original">
        <source>Keep</source>
        <translation>保持原样</translation>
    </message>
    <message id="media.forward">
        <source>Forward 10 Seconds</source>
        <translation>前进 10 秒</translation>
    </message>
    <message id="media.pause">
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message id="media.play">
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message id="media.position">
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message id="video.edit.extract_audio">
        <source>Extract Audio</source>
        <translation>提取音频</translation>
    </message>
    <message id="video.export.fps">
        <source>Frame Rate</source>
        <translation>帧率</translation>
    </message>
    <message id="video.export.resolution">
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
</context>
</TS>
