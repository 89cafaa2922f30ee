<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.format_not_recognized">
        <source>The file is not a media file that can be played.</source>
        <translation>Файл не является воспроизводимым медиафайлом.</translation>
    </message>
    <message id="media.export_failed">
        <source>The clip could not be exported.</source>
        <translation>Не удалось экспортировать клип.</translation>
    </message>
    <message id="media.decode_failed">
        <source>The media could not be decoded.</source>
        <translation>Не удалось декодировать медиаданные.</translation>
    </message>
    <message id="media.invalid_source">
        <source>The requested time is not a valid position in the media.</source>
        <translation>Запрошенное время не является допустимой позицией в медиафайле.</translation>
    </message>
    <message id="media.decoder_not_found">
        <source>No decoder is available for this media.</source>
        <translation>Для этого медиафайла нет декодера.</translation>
    </message>
    <message id="media.libraries_unavailable">
        <source>The media libraries cannot be loaded.</source>
        <translation>Не удаётся загрузить медиабиблиотеки.</translation>
    </message>
    <message id="media.failed">
        <source>The media could not be read.</source>
        <translation>Не удалось прочитать медиафайл.</translation>
    </message>
    <message id="media.unreadable">
        <source>The file could not be read.</source>
        <translation>Не удалось прочитать файл.</translation>
    </message>
    <message id="font.unreadable">
        <source>The file could not be read as a font.</source>
        <translation>Не удалось прочитать файл как шрифт.</translation>
    </message>
</context>
</TS>
