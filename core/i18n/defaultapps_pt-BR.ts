<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.mixed_apps">
        <source>Several apps</source>
        <translation>Vários aplicativos</translation>
    </message>
    <message id="settings.no_app">
        <source>No app</source>
        <translation>Nenhum aplicativo</translation>
    </message>
    <message id="settings.default_app_failed">
        <source>Brevix could not be made the default app.</source>
        <translation>Não foi possível tornar o Brevix o aplicativo padrão.</translation>
    </message>
    <message id="filetype.markdown">
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message id="filetype.images_common">
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message id="filetype.pdf">
        <source>PDF documents</source>
        <translation>Documentos PDF</translation>
    </message>
    <message id="filetype.plain_text">
        <source>Plain text</source>
        <translation>Texto simples</translation>
    </message>
    <message id="filetype.data_config">
        <source>Data and configuration</source>
        <translation>Dados e configuração</translation>
    </message>
    <message id="filetype.logs_diff_env">
        <source>Logs, diffs and environment files</source>
        <translation>Logs, diffs e arquivos de ambiente</translation>
    </message>
    <message id="filetype.video">
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message id="filetype.audio">
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message id="filetype.archives">
        <source>Archives</source>
        <translation>Arquivos compactados</translation>
    </message>
    <message id="filetype.source">
        <source>Source code</source>
        <translation>Código-fonte</translation>
    </message>
    <message id="filetype.html">
        <source>Web pages</source>
        <translation>Páginas da web</translation>
    </message>
    <message id="filetype.spreadsheets">
        <source>Spreadsheets</source>
        <translation>Planilhas</translation>
    </message>
    <message id="filetype.documents">
        <source>Documents and presentations</source>
        <translation>Documentos e apresentações</translation>
    </message>
    <message id="filetype.fonts">
        <source>Fonts</source>
        <translation>Fontes</translation>
    </message>
</context>
</TS>
