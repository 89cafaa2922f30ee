<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="file.size">
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message id="folder.kind">
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message id="folder.modified">
        <source>Date Modified</source>
        <translation>Data de modificação</translation>
    </message>
    <message id="folder.name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="update.action.install">
        <source>Install update</source>
        <translation>Instalar atualização</translation>
    </message>
    <message id="update.badge.dismiss">
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message id="update.badge.installing">
        <source>Installing update…</source>
        <translation>Instalando atualização…</translation>
    </message>
    <message id="update.badge.move_apps">
        <source>Move to Applications</source>
        <translation>Mover para Aplicativos</translation>
    </message>
    <message id="update.badge.retry">
        <source>Retry update</source>
        <translation>Tentar atualizar novamente</translation>
    </message>
    <message id="update.badge.version_fmt">
        <source>Update to %1</source>
        <translation>Atualizar para %1</translation>
    </message>
</context>
</TS>
