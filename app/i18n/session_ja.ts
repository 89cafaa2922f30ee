<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.file_not_found">
        <source>The file could not be found. It may have been moved or deleted.</source>
        <translation>ファイルが見つかりませんでした。移動または削除された可能性があります。</translation>
    </message>
    <message id="file.save_name_not_utf8">
        <source>This file's name is not UTF-8, so it cannot be saved in place. Use Save As to save it under a new name.</source>
        <translation>このファイルの名前は UTF-8 ではないため、上書き保存できません。「名前を付けて保存」で新しい名前を付けて保存してください。</translation>
    </message>
    <message id="file.watch_failed">
        <source>Changes made to this file by other programs will not be noticed.</source>
        <translation>ほかのプログラムによるこのファイルの変更は検知されません。</translation>
    </message>
    <message id="folder.desktop">
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message id="folder.documents">
        <source>Documents</source>
        <translation>ドキュメント</translation>
    </message>
    <message id="folder.downloads">
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
</context>
</TS>
