<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.mixed_apps">
        <source>Several apps</source>
        <translation>Varie applicazioni</translation>
    </message>
    <message id="settings.no_app">
        <source>No app</source>
        <translation>Nessuna applicazione</translation>
    </message>
    <message id="settings.default_app_failed">
        <source>Brevix could not be made the default app.</source>
        <translation>Impossibile rendere Brevix l'applicazione predefinita.</translation>
    </message>
    <message id="filetype.markdown">
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message id="filetype.images_common">
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message id="filetype.pdf">
        <source>PDF documents</source>
        <translation>Documenti PDF</translation>
    </message>
    <message id="filetype.plain_text">
        <source>Plain text</source>
        <translation>Testo semplice</translation>
    </message>
    <message id="filetype.data_config">
        <source>Data and configuration</source>
        <translation>Dati e configurazione</translation>
    </message>
    <message id="filetype.logs_diff_env">
        <source>Logs, diffs and environment files</source>
        <translation>Registri, diff e file di ambiente</translation>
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
        <translation>Archivi</translation>
    </message>
    <message id="filetype.source">
        <source>Source code</source>
        <translation>Codice sorgente</translation>
    </message>
    <message id="filetype.html">
        <source>Web pages</source>
        <translation>Pagine web</translation>
    </message>
    <message id="filetype.spreadsheets">
        <source>Spreadsheets</source>
        <translation>Fogli di calcolo</translation>
    </message>
    <message id="filetype.documents">
        <source>Documents and presentations</source>
        <translation>Documenti e presentazioni</translation>
    </message>
    <message id="filetype.fonts">
        <source>Fonts</source>
        <translation>Caratteri</translation>
    </message>
</context>
</TS>
