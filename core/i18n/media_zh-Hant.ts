<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.format_not_recognized">
        <source>The file is not a media file that can be played.</source>
        <translation>此檔案不是可播放的媒體檔案。</translation>
    </message>
    <message id="media.export_failed">
        <source>The clip could not be exported.</source>
        <translation>無法匯出片段。</translation>
    </message>
    <message id="media.decode_failed">
        <source>The media could not be decoded.</source>
        <translation>無法解碼媒體。</translation>
    </message>
    <message id="media.invalid_source">
        <source>The requested time is not a valid position in the media.</source>
        <translation>要求的時間不是媒體中的有效位置。</translation>
    </message>
    <message id="media.decoder_not_found">
        <source>No decoder is available for this media.</source>
        <translation>沒有可用於此媒體的解碼器。</translation>
    </message>
    <message id="media.libraries_unavailable">
        <source>The media libraries cannot be loaded.</source>
        <translation>無法載入媒體程式庫。</translation>
    </message>
    <message id="media.failed">
        <source>The media could not be read.</source>
        <translation>無法讀取媒體。</translation>
    </message>
    <message id="media.unreadable">
        <source>The file could not be read.</source>
        <translation>無法讀取檔案。</translation>
    </message>
    <message id="font.unreadable">
        <source>The file could not be read as a font.</source>
        <translation>無法將檔案讀取為字型。</translation>
    </message>
</context>
</TS>
