<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.format_not_recognized">
        <source>The file is not a media file that can be played.</source>
        <translation>Plik nie jest plikiem multimedialnym, który można odtworzyć.</translation>
    </message>
    <message id="media.export_failed">
        <source>The clip could not be exported.</source>
        <translation>Nie można wyeksportować klipu.</translation>
    </message>
    <message id="media.decode_failed">
        <source>The media could not be decoded.</source>
        <translation>Nie można zdekodować multimediów.</translation>
    </message>
    <message id="media.invalid_source">
        <source>The requested time is not a valid position in the media.</source>
        <translation>Żądany czas nie jest prawidłową pozycją w multimediach.</translation>
    </message>
    <message id="media.decoder_not_found">
        <source>No decoder is available for this media.</source>
        <translation>Brak dekodera dla tych multimediów.</translation>
    </message>
    <message id="media.libraries_unavailable">
        <source>The media libraries cannot be loaded.</source>
        <translation>Nie można wczytać bibliotek multimedialnych.</translation>
    </message>
    <message id="media.failed">
        <source>The media could not be read.</source>
        <translation>Nie można odczytać multimediów.</translation>
    </message>
    <message id="media.unreadable">
        <source>The file could not be read.</source>
        <translation>Nie można odczytać pliku.</translation>
    </message>
    <message id="font.unreadable">
        <source>The file could not be read as a font.</source>
        <translation>Nie można odczytać pliku jako czcionki.</translation>
    </message>
</context>
</TS>
