<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.format_not_recognized">
        <source>The file is not a media file that can be played.</source>
        <translation>このファイルは再生できるメディアファイルではありません。</translation>
    </message>
    <message id="media.export_failed">
        <source>The clip could not be exported.</source>
        <translation>クリップをエクスポートできませんでした。</translation>
    </message>
    <message id="media.decode_failed">
        <source>The media could not be decoded.</source>
        <translation>メディアをデコードできませんでした。</translation>
    </message>
    <message id="media.invalid_source">
        <source>The requested time is not a valid position in the media.</source>
        <translation>指定された時間はメディア内の有効な位置ではありません。</translation>
    </message>
    <message id="media.decoder_not_found">
        <source>No decoder is available for this media.</source>
        <translation>このメディアに使用できるデコーダーがありません。</translation>
    </message>
    <message id="media.libraries_unavailable">
        <source>The media libraries cannot be loaded.</source>
        <translation>メディアライブラリを読み込めません。</translation>
    </message>
    <message id="media.failed">
        <source>The media could not be read.</source>
        <translation>メディアを読み込めませんでした。</translation>
    </message>
    <message id="media.unreadable">
        <source>The file could not be read.</source>
        <translation>ファイルを読み込めませんでした。</translation>
    </message>
    <message id="font.unreadable">
        <source>The file could not be read as a font.</source>
        <translation>ファイルをフォントとして読み込めませんでした。</translation>
    </message>
</context>
</TS>
