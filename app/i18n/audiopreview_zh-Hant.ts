<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="audio.export.action">
        <source>Export Audio</source>
        <translation>匯出音訊</translation>
    </message>
    <message id="media.back">
        <source>Back 10 Seconds</source>
        <translation>倒退 10 秒</translation>
    </message>
    <message id="media.edit.reset">
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message id="media.export.format">
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message id="media.export.original">
        <source>Keep</source>
        <translation>保留原樣</translation>
    </message>
    <message id="media.forward">
        <source>Forward 10 Seconds</source>
        <translation>快轉 10 秒</translation>
    </message>
    <message id="media.pause">
        <source>Pause</source>
        <translation>暫停</translation>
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
        <translation>擷取音訊</translation>
    </message>
    <message id="video.export.fps">
        <source>Frame Rate</source>
        <translation>影格率</translation>
    </message>
    <message id="video.export.resolution">
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
</context>
</TS>
