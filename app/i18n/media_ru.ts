<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.no_audio_output">
        <source>No sound device is available: audio cannot play.</source>
        <translation>Нет доступного звукового устройства: воспроизведение звука невозможно.</translation>
    </message>
    <message id="media.unplayable">
        <source>This media cannot be played</source>
        <translation>Невозможно воспроизвести этот файл</translation>
    </message>
    <message id="media.ends_early">
        <source>The file ends early: its media stops at %1 of %2.</source>
        <translation>Файл обрывается раньше времени: медиаданные заканчиваются на %1 из %2.</translation>
    </message>
    <message id="media.unsupported">
        <source>The file's format or codec is not supported.</source>
        <translation>Формат или кодек файла не поддерживается.</translation>
    </message>
</context>
</TS>
