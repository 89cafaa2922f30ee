<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.mixed_apps">
        <source>Several apps</source>
        <translation>多個應用程式</translation>
    </message>
    <message id="settings.no_app">
        <source>No app</source>
        <translation>無應用程式</translation>
    </message>
    <message id="settings.default_app_failed">
        <source>Brevix could not be made the default app.</source>
        <translation>無法將 Brevix 設為預設應用程式。</translation>
    </message>
    <message id="filetype.markdown">
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message id="filetype.images_common">
        <source>Images</source>
        <translation>影像</translation>
    </message>
    <message id="filetype.pdf">
        <source>PDF documents</source>
        <translation>PDF 文件</translation>
    </message>
    <message id="filetype.plain_text">
        <source>Plain text</source>
        <translation>純文字</translation>
    </message>
    <message id="filetype.data_config">
        <source>Data and configuration</source>
        <translation>資料與設定</translation>
    </message>
    <message id="filetype.logs_diff_env">
        <source>Logs, diffs and environment files</source>
        <translation>記錄檔、差異檔與環境檔</translation>
    </message>
    <message id="filetype.video">
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message id="filetype.audio">
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message id="filetype.archives">
        <source>Archives</source>
        <translation>封存檔</translation>
    </message>
    <message id="filetype.source">
        <source>Source code</source>
        <translation>原始碼</translation>
    </message>
    <message id="filetype.html">
        <source>Web pages</source>
        <translation>網頁</translation>
    </message>
    <message id="filetype.spreadsheets">
        <source>Spreadsheets</source>
        <translation>試算表</translation>
    </message>
    <message id="filetype.documents">
        <source>Documents and presentations</source>
        <translation>文件與簡報</translation>
    </message>
    <message id="filetype.fonts">
        <source>Fonts</source>
        <translation>字型</translation>
    </message>
</context>
</TS>
