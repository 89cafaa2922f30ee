<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="file.size">
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message id="folder.kind">
        <source>Kind</source>
        <translation>Typ</translation>
    </message>
    <message id="folder.modified">
        <source>Date Modified</source>
        <translation>Data modyfikacji</translation>
    </message>
    <message id="folder.name">
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message id="update.action.install">
        <source>Install update</source>
        <translation>Zainstaluj aktualizację</translation>
    </message>
    <message id="update.badge.dismiss">
        <source>Dismiss</source>
        <translation>Odrzuć</translation>
    </message>
    <message id="update.badge.installing">
        <source>Installing update…</source>
        <translation>Instalowanie aktualizacji…</translation>
    </message>
    <message id="update.badge.move_apps">
        <source>Move to Applications</source>
        <translation>Przenieś do Aplikacji</translation>
    </message>
    <message id="update.badge.retry">
        <source>Retry update</source>
        <translation>Ponów aktualizację</translation>
    </message>
    <message id="update.badge.version_fmt">
        <source>Update to %1</source>
        <translation>Zaktualizuj do %1</translation>
    </message>
</context>
</TS>
