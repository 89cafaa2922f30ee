<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.no_audio_output">
        <source>No sound device is available: audio cannot play.</source>
        <translation>沒有可用的音效裝置，無法播放音訊。</translation>
    </message>
    <message id="media.unplayable">
        <source>This media cannot be played</source>
        <translation>無法播放此媒體</translation>
    </message>
    <message id="media.ends_early">
        <source>The file ends early: its media stops at %1 of %2.</source>
        <translation>檔案提前結束：媒體在 %1 處停止（共 %2）。</translation>
    </message>
    <message id="media.unsupported">
        <source>The file's format or codec is not supported.</source>
        <translation>不支援此檔案的格式或編解碼器。</translation>
    </message>
</context>
</TS>
