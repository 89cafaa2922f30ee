<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="rich.save_copy_only">
        <source>This document holds content that saving cannot keep, such as headers, footnotes or embedded objects: save your changes as a new file.</source>
        <translation>この文書にはヘッダー、脚注、埋め込みオブジェクトなど、保存時に保持できない内容が含まれています。変更は新しいファイルとして保存してください。</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>テキストをコピーできませんでした。</translation>
    </message>
    <message id="status.exported">
        <source>Exported</source>
        <translation>エクスポートしました</translation>
    </message>
</context>
</TS>
