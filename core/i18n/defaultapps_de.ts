<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.mixed_apps">
        <source>Several apps</source>
        <translation>Mehrere Anwendungen</translation>
    </message>
    <message id="settings.no_app">
        <source>No app</source>
        <translation>Keine Anwendung</translation>
    </message>
    <message id="settings.default_app_failed">
        <source>Brevix could not be made the default app.</source>
        <translation>Brevix konnte nicht als Standardanwendung festgelegt werden.</translation>
    </message>
    <message id="filetype.markdown">
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message id="filetype.images_common">
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message id="filetype.pdf">
        <source>PDF documents</source>
        <translation>PDF-Dokumente</translation>
    </message>
    <message id="filetype.plain_text">
        <source>Plain text</source>
        <translation>Reiner Text</translation>
    </message>
    <message id="filetype.data_config">
        <source>Data and configuration</source>
        <translation>Daten und Konfiguration</translation>
    </message>
    <message id="filetype.logs_diff_env">
        <source>Logs, diffs and environment files</source>
        <translation>Protokolle, Diffs und Umgebungsdateien</translation>
    </message>
    <message id="filetype.video">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="filetype.audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="filetype.archives">
        <source>Archives</source>
        <translation>Archive</translation>
    </message>
    <message id="filetype.source">
        <source>Source code</source>
        <translation>Quellcode</translation>
    </message>
    <message id="filetype.html">
        <source>Web pages</source>
        <translation>Webseiten</translation>
    </message>
    <message id="filetype.spreadsheets">
        <source>Spreadsheets</source>
        <translation>Tabellen</translation>
    </message>
    <message id="filetype.documents">
        <source>Documents and presentations</source>
        <translation>Dokumente und Präsentationen</translation>
    </message>
    <message id="filetype.fonts">
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
</context>
</TS>
