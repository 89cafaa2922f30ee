<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.no_audio_output">
        <source>No sound device is available: audio cannot play.</source>
        <translation>サウンドデバイスがないため、オーディオを再生できません。</translation>
    </message>
    <message id="media.unplayable">
        <source>This media cannot be played</source>
        <translation>このメディアは再生できません</translation>
    </message>
    <message id="media.ends_early">
        <source>The file ends early: its media stops at %1 of %2.</source>
        <translation>ファイルが途中で終わっています: メディアは %2 のうち %1 で止まります。</translation>
    </message>
    <message id="media.unsupported">
        <source>The file's format or codec is not supported.</source>
        <translation>ファイルの形式またはコーデックはサポートされていません。</translation>
    </message>
</context>
</TS>
