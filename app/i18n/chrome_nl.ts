<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="file.size">
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message id="folder.kind">
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message id="folder.modified">
        <source>Date Modified</source>
        <translation>Gewijzigd op</translation>
    </message>
    <message id="folder.name">
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message id="update.action.install">
        <source>Install update</source>
        <translation>Update installeren</translation>
    </message>
    <message id="update.badge.dismiss">
        <source>Dismiss</source>
        <translation>Negeren</translation>
    </message>
    <message id="update.badge.installing">
        <source>Installing update…</source>
        <translation>Update installeren…</translation>
    </message>
    <message id="update.badge.move_apps">
        <source>Move to Applications</source>
        <translation>Verplaatsen naar Toepassingen</translation>
    </message>
    <message id="update.badge.retry">
        <source>Retry update</source>
        <translation>Update opnieuw proberen</translation>
    </message>
    <message id="update.badge.version_fmt">
        <source>Update to %1</source>
        <translation>Bijwerken naar %1</translation>
    </message>
</context>
</TS>
