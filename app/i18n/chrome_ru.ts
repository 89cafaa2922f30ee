<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="file.size">
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message id="folder.kind">
        <source>Kind</source>
        <translation>Тип</translation>
    </message>
    <message id="folder.modified">
        <source>Date Modified</source>
        <translation>Дата изменения</translation>
    </message>
    <message id="folder.name">
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message id="update.action.install">
        <source>Install update</source>
        <translation>Установить обновление</translation>
    </message>
    <message id="update.badge.dismiss">
        <source>Dismiss</source>
        <translation>Скрыть</translation>
    </message>
    <message id="update.badge.installing">
        <source>Installing update…</source>
        <translation>Установка обновления…</translation>
    </message>
    <message id="update.badge.move_apps">
        <source>Move to Applications</source>
        <translation>Переместить в «Приложения»</translation>
    </message>
    <message id="update.badge.retry">
        <source>Retry update</source>
        <translation>Повторить обновление</translation>
    </message>
    <message id="update.badge.version_fmt">
        <source>Update to %1</source>
        <translation>Обновить до %1</translation>
    </message>
</context>
</TS>
