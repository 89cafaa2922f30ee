<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="audio.export.action">
        <source>Export Audio</source>
        <translation>オーディオをエクスポート</translation>
    </message>
    <message id="media.back">
        <source>Back 10 Seconds</source>
        <translation>10秒戻る</translation>
    </message>
    <message id="media.edit.reset">
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message id="media.export.format">
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message id="media.export.original">
        <source>Keep</source>
        <translation>元のまま</translation>
    </message>
    <message id="media.forward">
        <source>Forward 10 Seconds</source>
        <translation>10秒進む</translation>
    </message>
    <message id="media.pause">
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message id="media.play">
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message id="media.position">
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message id="video.edit.extract_audio">
        <source>Extract Audio</source>
        <translation>オーディオを抽出</translation>
    </message>
    <message id="video.export.fps">
        <source>Frame Rate</source>
        <translation>フレームレート</translation>
    </message>
    <message id="video.export.resolution">
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
</context>
</TS>
