<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.mixed_apps">
        <source>Several apps</source>
        <translation>Несколько приложений</translation>
    </message>
    <message id="settings.no_app">
        <source>No app</source>
        <translation>Нет приложения</translation>
    </message>
    <message id="settings.default_app_failed">
        <source>Brevix could not be made the default app.</source>
        <translation>Не удалось назначить Brevix приложением по умолчанию.</translation>
    </message>
    <message id="filetype.markdown">
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message id="filetype.images_common">
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message id="filetype.pdf">
        <source>PDF documents</source>
        <translation>Документы PDF</translation>
    </message>
    <message id="filetype.plain_text">
        <source>Plain text</source>
        <translation>Простой текст</translation>
    </message>
    <message id="filetype.data_config">
        <source>Data and configuration</source>
        <translation>Данные и конфигурация</translation>
    </message>
    <message id="filetype.logs_diff_env">
        <source>Logs, diffs and environment files</source>
        <translation>Журналы, diff-файлы и файлы окружения</translation>
    </message>
    <message id="filetype.video">
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message id="filetype.audio">
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message id="filetype.archives">
        <source>Archives</source>
        <translation>Архивы</translation>
    </message>
    <message id="filetype.source">
        <source>Source code</source>
        <translation>Исходный код</translation>
    </message>
    <message id="filetype.html">
        <source>Web pages</source>
        <translation>Веб-страницы</translation>
    </message>
    <message id="filetype.spreadsheets">
        <source>Spreadsheets</source>
        <translation>Электронные таблицы</translation>
    </message>
    <message id="filetype.documents">
        <source>Documents and presentations</source>
        <translation>Документы и презентации</translation>
    </message>
    <message id="filetype.fonts">
        <source>Fonts</source>
        <translation>Шрифты</translation>
    </message>
</context>
</TS>
