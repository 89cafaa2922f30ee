<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="file.clear">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="file.count">
        <source>%1 files</source>
        <translation>%1 files</translation>
    </message>
    <message id="file.one">
        <source>1 file</source>
        <translation>1 file</translation>
    </message>
    <message id="file.search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="file.size">
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message id="folder.count">
        <source>%1 folders</source>
        <translation>%1 folders</translation>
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
    <message id="folder.one">
        <source>1 folder</source>
        <translation>1 folder</translation>
    </message>
    <message id="md.appearance.canvas">
        <source>Canvas</source>
        <translation>Canvas</translation>
    </message>
    <message id="md.appearance.font_size">
        <source>Font size</source>
        <translation>Font size</translation>
    </message>
    <message id="md.appearance.green">
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message id="md.appearance.sepia">
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message id="md.appearance.swiss">
        <source>Swiss</source>
        <translation>Swiss</translation>
    </message>
    <message id="reading.larger">
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message id="reading.sample">
        <source>Aa</source>
        <translation>Aa</translation>
    </message>
    <message id="reading.smaller">
        <source>A−</source>
        <translation>A−</translation>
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
