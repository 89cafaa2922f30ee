<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="settings.mixed_apps">
        <source>Several apps</source>
        <translation>Several apps</translation>
    </message>
    <message id="settings.no_app">
        <source>No app</source>
        <translation>No app</translation>
    </message>
    <message id="settings.default_app_failed">
        <source>Brevix could not be made the default app.</source>
        <translation>Brevix could not be made the default app.</translation>
    </message>
    <message id="filetype.markdown">
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message id="filetype.images_common">
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="filetype.pdf">
        <source>PDF documents</source>
        <translation>PDF documents</translation>
    </message>
    <message id="filetype.plain_text">
        <source>Plain text</source>
        <translation>Plain text</translation>
    </message>
    <message id="filetype.data_config">
        <source>Data and configuration</source>
        <translation>Data and configuration</translation>
    </message>
    <message id="filetype.logs_diff_env">
        <source>Logs, diffs and environment files</source>
        <translation>Logs, diffs and environment files</translation>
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
        <translation>Archives</translation>
    </message>
    <message id="filetype.source">
        <source>Source code</source>
        <translation>Source code</translation>
    </message>
    <message id="filetype.html">
        <source>Web pages</source>
        <translation>Web pages</translation>
    </message>
    <message id="filetype.spreadsheets">
        <source>Spreadsheets</source>
        <translation>Spreadsheets</translation>
    </message>
    <message id="filetype.documents">
        <source>Documents and presentations</source>
        <translation>Documents and presentations</translation>
    </message>
    <message id="filetype.fonts">
        <source>Fonts</source>
        <translation>Fonts</translation>
    </message>
</context>
</TS>
