<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.webkit_failed">
        <source>The file could not be played.</source>
        <translation>Не удалось воспроизвести файл.</translation>
    </message>
    <message id="media.web_process_terminated">
        <source>The player stopped working.</source>
        <translation>Проигрыватель перестал работать.</translation>
    </message>
    <message id="video.edit.rotate">
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message id="video.edit.export_video">
        <source>Export Video</source>
        <translation>Экспорт видео</translation>
    </message>
</context>
</TS>
