<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.mixed_apps">
        <source>Several apps</source>
        <translation>複数のアプリ</translation>
    </message>
    <message id="settings.no_app">
        <source>No app</source>
        <translation>アプリなし</translation>
    </message>
    <message id="settings.default_app_failed">
        <source>Brevix could not be made the default app.</source>
        <translation>Brevix を既定のアプリにできませんでした。</translation>
    </message>
    <message id="filetype.markdown">
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message id="filetype.images_common">
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message id="filetype.pdf">
        <source>PDF documents</source>
        <translation>PDF 文書</translation>
    </message>
    <message id="filetype.plain_text">
        <source>Plain text</source>
        <translation>プレーンテキスト</translation>
    </message>
    <message id="filetype.data_config">
        <source>Data and configuration</source>
        <translation>データと設定ファイル</translation>
    </message>
    <message id="filetype.logs_diff_env">
        <source>Logs, diffs and environment files</source>
        <translation>ログ、差分、環境ファイル</translation>
    </message>
    <message id="filetype.video">
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message id="filetype.audio">
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message id="filetype.archives">
        <source>Archives</source>
        <translation>アーカイブ</translation>
    </message>
    <message id="filetype.source">
        <source>Source code</source>
        <translation>ソースコード</translation>
    </message>
    <message id="filetype.html">
        <source>Web pages</source>
        <translation>ウェブページ</translation>
    </message>
    <message id="filetype.spreadsheets">
        <source>Spreadsheets</source>
        <translation>スプレッドシート</translation>
    </message>
    <message id="filetype.documents">
        <source>Documents and presentations</source>
        <translation>文書とプレゼンテーション</translation>
    </message>
    <message id="filetype.fonts">
        <source>Fonts</source>
        <translation>フォント</translation>
    </message>
</context>
</TS>
