<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.mixed_apps">
        <source>Several apps</source>
        <translation>Meerdere toepassingen</translation>
    </message>
    <message id="settings.no_app">
        <source>No app</source>
        <translation>Geen toepassing</translation>
    </message>
    <message id="settings.default_app_failed">
        <source>Brevix could not be made the default app.</source>
        <translation>Brevix kon niet de standaardtoepassing worden gemaakt.</translation>
    </message>
    <message id="filetype.markdown">
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message id="filetype.images_common">
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message id="filetype.pdf">
        <source>PDF documents</source>
        <translation>PDF-documenten</translation>
    </message>
    <message id="filetype.plain_text">
        <source>Plain text</source>
        <translation>Platte tekst</translation>
    </message>
    <message id="filetype.data_config">
        <source>Data and configuration</source>
        <translation>Gegevens en configuratie</translation>
    </message>
    <message id="filetype.logs_diff_env">
        <source>Logs, diffs and environment files</source>
        <translation>Logboeken, diffs en omgevingsbestanden</translation>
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
        <translation>Archieven</translation>
    </message>
    <message id="filetype.source">
        <source>Source code</source>
        <translation>Broncode</translation>
    </message>
    <message id="filetype.html">
        <source>Web pages</source>
        <translation>Webpagina's</translation>
    </message>
    <message id="filetype.spreadsheets">
        <source>Spreadsheets</source>
        <translation>Rekenbladen</translation>
    </message>
    <message id="filetype.documents">
        <source>Documents and presentations</source>
        <translation>Documenten en presentaties</translation>
    </message>
    <message id="filetype.fonts">
        <source>Fonts</source>
        <translation>Lettertypen</translation>
    </message>
</context>
</TS>
