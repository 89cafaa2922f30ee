<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.mixed_apps">
        <source>Several apps</source>
        <translation>多个应用</translation>
    </message>
    <message id="settings.no_app">
        <source>No app</source>
        <translation>无应用</translation>
    </message>
    <message id="settings.default_app_failed">
        <source>Brevix could not be made the default app.</source>
        <translation>无法将 Brevix 设为默认应用。</translation>
    </message>
    <message id="filetype.markdown">
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message id="filetype.images_common">
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message id="filetype.pdf">
        <source>PDF documents</source>
        <translation>PDF 文档</translation>
    </message>
    <message id="filetype.plain_text">
        <source>Plain text</source>
        <translation>纯文本</translation>
    </message>
    <message id="filetype.data_config">
        <source>Data and configuration</source>
        <translation>数据和配置</translation>
    </message>
    <message id="filetype.logs_diff_env">
        <source>Logs, diffs and environment files</source>
        <translation>日志、差异和环境文件</translation>
    </message>
    <message id="filetype.video">
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message id="filetype.audio">
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message id="filetype.archives">
        <source>Archives</source>
        <translation>归档文件</translation>
    </message>
    <message id="filetype.source">
        <source>Source code</source>
        <translation>源代码</translation>
    </message>
    <message id="filetype.html">
        <source>Web pages</source>
        <translation>网页</translation>
    </message>
    <message id="filetype.spreadsheets">
        <source>Spreadsheets</source>
        <translation>电子表格</translation>
    </message>
    <message id="filetype.documents">
        <source>Documents and presentations</source>
        <translation>文档和演示文稿</translation>
    </message>
    <message id="filetype.fonts">
        <source>Fonts</source>
        <translation>字体</translation>
    </message>
</context>
</TS>
