<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.webkit_failed">
        <source>The file could not be played.</source>
        <translation>无法播放该文件。</translation>
    </message>
    <message id="media.web_process_terminated">
        <source>The player stopped working.</source>
        <translation>播放器已停止工作。</translation>
    </message>
    <message id="video.edit.rotate">
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message id="video.edit.export_video">
        <source>Export Video</source>
        <translation>导出视频</translation>
    </message>
</context>
</TS>
