<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="file.size">
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message id="folder.kind">
        <source>Kind</source>
        <translation>Tür</translation>
    </message>
    <message id="folder.modified">
        <source>Date Modified</source>
        <translation>Değiştirilme Tarihi</translation>
    </message>
    <message id="folder.name">
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message id="update.action.install">
        <source>Install update</source>
        <translation>Güncellemeyi kur</translation>
    </message>
    <message id="update.badge.dismiss">
        <source>Dismiss</source>
        <translation>Kapat</translation>
    </message>
    <message id="update.badge.installing">
        <source>Installing update…</source>
        <translation>Güncelleme kuruluyor…</translation>
    </message>
    <message id="update.badge.move_apps">
        <source>Move to Applications</source>
        <translation>Uygulamalar'a Taşı</translation>
    </message>
    <message id="update.badge.retry">
        <source>Retry update</source>
        <translation>Güncellemeyi yeniden dene</translation>
    </message>
    <message id="update.badge.version_fmt">
        <source>Update to %1</source>
        <translation>%1 sürümüne güncelle</translation>
    </message>
</context>
</TS>
