<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="file.size">
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message id="folder.kind">
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message id="folder.modified">
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message id="folder.name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="update.action.install">
        <source>Install update</source>
        <translation>Aktualisierung installieren</translation>
    </message>
    <message id="update.badge.dismiss">
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
    <message id="update.badge.installing">
        <source>Installing update…</source>
        <translation>Aktualisierung wird installiert …</translation>
    </message>
    <message id="update.badge.move_apps">
        <source>Move to Applications</source>
        <translation>In Anwendungsordner verschieben</translation>
    </message>
    <message id="update.badge.retry">
        <source>Retry update</source>
        <translation>Aktualisierung erneut versuchen</translation>
    </message>
    <message id="update.badge.version_fmt">
        <source>Update to %1</source>
        <translation>Auf %1 aktualisieren</translation>
    </message>
</context>
</TS>
