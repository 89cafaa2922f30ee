<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="audio.export.action">
        <source>Export Audio</source>
        <translation>Экспорт аудио</translation>
    </message>
    <message id="media.back">
        <source>Back 10 Seconds</source>
        <translation>Назад на 10 секунд</translation>
    </message>
    <message id="media.edit.reset">
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message id="media.export.format">
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message id="media.export.original">
        <source>Keep</source>
        <translation>Оставить</translation>
    </message>
    <message id="media.forward">
        <source>Forward 10 Seconds</source>
        <translation>Вперёд на 10 секунд</translation>
    </message>
    <message id="media.pause">
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message id="media.play">
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message id="media.position">
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message id="video.edit.extract_audio">
        <source>Extract Audio</source>
        <translation>Извлечь аудио</translation>
    </message>
    <message id="video.export.fps">
        <source>Frame Rate</source>
        <translation>Частота кадров</translation>
    </message>
    <message id="video.export.resolution">
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
</context>
</TS>
