<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="ai.slot.image">
        <source>Enhance Image</source>
        <translation>增强图像</translation>
    </message>
    <message id="ai.slot.video">
        <source>Transcribe Video</source>
        <translation>转录视频</translation>
    </message>
    <message id="ai.slot.audio">
        <source>Transcribe Audio</source>
        <translation>转录音频</translation>
    </message>
</context>
</TS>
