<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="file.size">
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message id="folder.kind">
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message id="folder.modified">
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message id="folder.name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="update.action.install">
        <source>Install update</source>
        <translation>Installer la mise à jour</translation>
    </message>
    <message id="update.badge.dismiss">
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message id="update.badge.installing">
        <source>Installing update…</source>
        <translation>Installation de la mise à jour…</translation>
    </message>
    <message id="update.badge.move_apps">
        <source>Move to Applications</source>
        <translation>Déplacer vers Applications</translation>
    </message>
    <message id="update.badge.retry">
        <source>Retry update</source>
        <translation>Réessayer la mise à jour</translation>
    </message>
    <message id="update.badge.version_fmt">
        <source>Update to %1</source>
        <translation>Mettre à jour vers %1</translation>
    </message>
</context>
</TS>
