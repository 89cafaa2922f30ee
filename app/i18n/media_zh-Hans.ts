<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.no_audio_output">
        <source>No sound device is available: audio cannot play.</source>
        <translation>没有可用的声音设备，无法播放音频。</translation>
    </message>
    <message id="media.unplayable">
        <source>This media cannot be played</source>
        <translation>无法播放此媒体</translation>
    </message>
    <message id="media.ends_early">
        <source>The file ends early: its media stops at %1 of %2.</source>
        <translation>文件提前结束：媒体在 %1 处停止（共 %2）。</translation>
    </message>
    <message id="media.unsupported">
        <source>The file's format or codec is not supported.</source>
        <translation>不支持该文件的格式或编解码器。</translation>
    </message>
</context>
</TS>
