<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.mixed_apps">
        <source>Several apps</source>
        <translation>Kilka aplikacji</translation>
    </message>
    <message id="settings.no_app">
        <source>No app</source>
        <translation>Brak aplikacji</translation>
    </message>
    <message id="settings.default_app_failed">
        <source>Brevix could not be made the default app.</source>
        <translation>Nie można ustawić Brevix jako domyślnej aplikacji.</translation>
    </message>
    <message id="filetype.markdown">
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message id="filetype.images_common">
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message id="filetype.pdf">
        <source>PDF documents</source>
        <translation>Dokumenty PDF</translation>
    </message>
    <message id="filetype.plain_text">
        <source>Plain text</source>
        <translation>Zwykły tekst</translation>
    </message>
    <message id="filetype.data_config">
        <source>Data and configuration</source>
        <translation>Dane i konfiguracja</translation>
    </message>
    <message id="filetype.logs_diff_env">
        <source>Logs, diffs and environment files</source>
        <translation>Dzienniki, pliki diff i pliki środowiska</translation>
    </message>
    <message id="filetype.video">
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message id="filetype.audio">
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message id="filetype.archives">
        <source>Archives</source>
        <translation>Archiwa</translation>
    </message>
    <message id="filetype.source">
        <source>Source code</source>
        <translation>Kod źródłowy</translation>
    </message>
    <message id="filetype.html">
        <source>Web pages</source>
        <translation>Strony internetowe</translation>
    </message>
    <message id="filetype.spreadsheets">
        <source>Spreadsheets</source>
        <translation>Arkusze kalkulacyjne</translation>
    </message>
    <message id="filetype.documents">
        <source>Documents and presentations</source>
        <translation>Dokumenty i prezentacje</translation>
    </message>
    <message id="filetype.fonts">
        <source>Fonts</source>
        <translation>Czcionki</translation>
    </message>
</context>
</TS>
