<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.webkit_failed">
        <source>The file could not be played.</source>
        <translation>ファイルを再生できませんでした。</translation>
    </message>
    <message id="media.web_process_terminated">
        <source>The player stopped working.</source>
        <translation>プレーヤーが動作を停止しました。</translation>
    </message>
    <message id="video.edit.rotate">
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message id="video.edit.export_video">
        <source>Export Video</source>
        <translation>ビデオをエクスポート</translation>
    </message>
</context>
</TS>
