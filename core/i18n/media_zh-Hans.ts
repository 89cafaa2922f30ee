<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.format_not_recognized">
        <source>The file is not a media file that can be played.</source>
        <translation>该文件不是可播放的媒体文件。</translation>
    </message>
    <message id="media.export_failed">
        <source>The clip could not be exported.</source>
        <translation>无法导出片段。</translation>
    </message>
    <message id="media.decode_failed">
        <source>The media could not be decoded.</source>
        <translation>无法解码该媒体。</translation>
    </message>
    <message id="media.invalid_source">
        <source>The requested time is not a valid position in the media.</source>
        <translation>请求的时间不是该媒体中的有效位置。</translation>
    </message>
    <message id="media.decoder_not_found">
        <source>No decoder is available for this media.</source>
        <translation>没有可用于此媒体的解码器。</translation>
    </message>
    <message id="media.libraries_unavailable">
        <source>The media libraries cannot be loaded.</source>
        <translation>无法加载媒体库。</translation>
    </message>
    <message id="media.failed">
        <source>The media could not be read.</source>
        <translation>无法读取该媒体。</translation>
    </message>
    <message id="media.unreadable">
        <source>The file could not be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message id="font.unreadable">
        <source>The file could not be read as a font.</source>
        <translation>无法将该文件读取为字体。</translation>
    </message>
</context>
</TS>
