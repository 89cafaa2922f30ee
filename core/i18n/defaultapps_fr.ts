<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.mixed_apps">
        <source>Several apps</source>
        <translation>Plusieurs applications</translation>
    </message>
    <message id="settings.no_app">
        <source>No app</source>
        <translation>Aucune application</translation>
    </message>
    <message id="settings.default_app_failed">
        <source>Brevix could not be made the default app.</source>
        <translation>Brevix n’a pas pu devenir l’application par défaut.</translation>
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
        <translation>Documents PDF</translation>
    </message>
    <message id="filetype.plain_text">
        <source>Plain text</source>
        <translation>Texte brut</translation>
    </message>
    <message id="filetype.data_config">
        <source>Data and configuration</source>
        <translation>Données et configuration</translation>
    </message>
    <message id="filetype.logs_diff_env">
        <source>Logs, diffs and environment files</source>
        <translation>Journaux, diffs et fichiers d’environnement</translation>
    </message>
    <message id="filetype.video">
        <source>Video</source>
        <translation>Vidéo</translation>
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
        <translation>Code source</translation>
    </message>
    <message id="filetype.html">
        <source>Web pages</source>
        <translation>Pages web</translation>
    </message>
    <message id="filetype.spreadsheets">
        <source>Spreadsheets</source>
        <translation>Feuilles de calcul</translation>
    </message>
    <message id="filetype.documents">
        <source>Documents and presentations</source>
        <translation>Documents et présentations</translation>
    </message>
    <message id="filetype.fonts">
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
</context>
</TS>
