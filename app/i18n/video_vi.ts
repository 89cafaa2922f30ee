<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.webkit_failed">
        <source>The file could not be played.</source>
        <translation>Không thể phát tập tin.</translation>
    </message>
    <message id="media.web_process_terminated">
        <source>The player stopped working.</source>
        <translation>Trình phát đã ngừng hoạt động.</translation>
    </message>
    <message id="video.edit.rotate">
        <source>Rotate</source>
        <translation>Xoay</translation>
    </message>
    <message id="video.edit.export_video">
        <source>Export Video</source>
        <translation>Xuất video</translation>
    </message>
</context>
</TS>
