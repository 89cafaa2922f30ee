<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="file.size">
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message id="folder.kind">
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message id="folder.modified">
        <source>Date Modified</source>
        <translation>更新日時</translation>
    </message>
    <message id="folder.name">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="update.action.install">
        <source>Install update</source>
        <translation>アップデートをインストール</translation>
    </message>
    <message id="update.badge.dismiss">
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message id="update.badge.installing">
        <source>Installing update…</source>
        <translation>アップデートをインストール中…</translation>
    </message>
    <message id="update.badge.move_apps">
        <source>Move to Applications</source>
        <translation>アプリケーションフォルダーへ移動</translation>
    </message>
    <message id="update.badge.retry">
        <source>Retry update</source>
        <translation>アップデートを再試行</translation>
    </message>
    <message id="update.badge.version_fmt">
        <source>Update to %1</source>
        <translation>%1 にアップデート</translation>
    </message>
</context>
</TS>
