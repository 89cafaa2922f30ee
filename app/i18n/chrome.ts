<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="file.size">
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message id="folder.kind">
        <source>Kind</source>
        <translation>Kind</translation>
    </message>
    <message id="folder.modified">
        <source>Date Modified</source>
        <translation>Date Modified</translation>
    </message>
    <message id="folder.name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="update.action.install">
        <source>Install update</source>
        <translation>Install update</translation>
    </message>
    <message id="update.badge.dismiss">
        <source>Dismiss</source>
        <translation>Dismiss</translation>
    </message>
    <message id="update.badge.installing">
        <source>Installing update…</source>
        <translation>Installing update…</translation>
    </message>
    <message id="update.badge.move_apps">
        <source>Move to Applications</source>
        <translation>Move to Applications</translation>
    </message>
    <message id="update.badge.retry">
        <source>Retry update</source>
        <translation>Retry update</translation>
    </message>
    <message id="update.badge.version_fmt">
        <source>Update to %1</source>
        <translation>Update to %1</translation>
    </message>
</context>
</TS>
