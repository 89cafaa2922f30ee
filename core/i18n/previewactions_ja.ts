<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="ai.slot.image">
        <source>Enhance Image</source>
        <translation>画像を高画質化</translation>
    </message>
    <message id="ai.slot.video">
        <source>Transcribe Video</source>
        <translation>ビデオを文字起こし</translation>
    </message>
    <message id="ai.slot.audio">
        <source>Transcribe Audio</source>
        <translation>オーディオを文字起こし</translation>
    </message>
</context>
</TS>
