<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="file.size">
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message id="folder.kind">
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message id="folder.modified">
        <source>Date Modified</source>
        <translation>Data di modifica</translation>
    </message>
    <message id="folder.name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="update.action.install">
        <source>Install update</source>
        <translation>Installa aggiornamento</translation>
    </message>
    <message id="update.badge.dismiss">
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
    <message id="update.badge.installing">
        <source>Installing update…</source>
        <translation>Installazione dell'aggiornamento…</translation>
    </message>
    <message id="update.badge.move_apps">
        <source>Move to Applications</source>
        <translation>Sposta in Applicazioni</translation>
    </message>
    <message id="update.badge.retry">
        <source>Retry update</source>
        <translation>Riprova aggiornamento</translation>
    </message>
    <message id="update.badge.version_fmt">
        <source>Update to %1</source>
        <translation>Aggiorna a %1</translation>
    </message>
</context>
</TS>
