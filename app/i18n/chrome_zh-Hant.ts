<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="file.size">
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message id="folder.kind">
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message id="folder.modified">
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message id="folder.name">
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message id="update.action.install">
        <source>Install update</source>
        <translation>安裝更新</translation>
    </message>
    <message id="update.badge.dismiss">
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
    <message id="update.badge.installing">
        <source>Installing update…</source>
        <translation>正在安裝更新…</translation>
    </message>
    <message id="update.badge.move_apps">
        <source>Move to Applications</source>
        <translation>移至應用程式資料夾</translation>
    </message>
    <message id="update.badge.retry">
        <source>Retry update</source>
        <translation>重試更新</translation>
    </message>
    <message id="update.badge.version_fmt">
        <source>Update to %1</source>
        <translation>更新至 %1</translation>
    </message>
</context>
</TS>
