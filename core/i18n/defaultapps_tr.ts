<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.mixed_apps">
        <source>Several apps</source>
        <translation>Birkaç uygulama</translation>
    </message>
    <message id="settings.no_app">
        <source>No app</source>
        <translation>Uygulama yok</translation>
    </message>
    <message id="settings.default_app_failed">
        <source>Brevix could not be made the default app.</source>
        <translation>Brevix varsayılan uygulama yapılamadı.</translation>
    </message>
    <message id="filetype.markdown">
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message id="filetype.images_common">
        <source>Images</source>
        <translation>Görüntüler</translation>
    </message>
    <message id="filetype.pdf">
        <source>PDF documents</source>
        <translation>PDF belgeleri</translation>
    </message>
    <message id="filetype.plain_text">
        <source>Plain text</source>
        <translation>Düz metin</translation>
    </message>
    <message id="filetype.data_config">
        <source>Data and configuration</source>
        <translation>Veri ve yapılandırma</translation>
    </message>
    <message id="filetype.logs_diff_env">
        <source>Logs, diffs and environment files</source>
        <translation>Günlükler, farklar ve ortam dosyaları</translation>
    </message>
    <message id="filetype.video">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="filetype.audio">
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message id="filetype.archives">
        <source>Archives</source>
        <translation>Arşivler</translation>
    </message>
    <message id="filetype.source">
        <source>Source code</source>
        <translation>Kaynak kod</translation>
    </message>
    <message id="filetype.html">
        <source>Web pages</source>
        <translation>Web sayfaları</translation>
    </message>
    <message id="filetype.spreadsheets">
        <source>Spreadsheets</source>
        <translation>Hesap tabloları</translation>
    </message>
    <message id="filetype.documents">
        <source>Documents and presentations</source>
        <translation>Belgeler ve sunumlar</translation>
    </message>
    <message id="filetype.fonts">
        <source>Fonts</source>
        <translation>Yazı tipleri</translation>
    </message>
</context>
</TS>
