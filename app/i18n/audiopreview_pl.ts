<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="audio.export.action">
        <source>Export Audio</source>
        <translation>Eksportuj dźwięk</translation>
    </message>
    <message id="media.back">
        <source>Back 10 Seconds</source>
        <translation>Wstecz o 10 sekund</translation>
    </message>
    <message id="media.edit.reset">
        <source>Reset</source>
        <translation>Przywróć</translation>
    </message>
    <message id="media.export.format">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="media.export.original">
        <source>Keep</source>
        <translation>Zachowaj</translation>
    </message>
    <message id="media.forward">
        <source>Forward 10 Seconds</source>
        <translation>Naprzód o 10 sekund</translation>
    </message>
    <message id="media.pause">
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message id="media.play">
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message id="media.position">
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message id="video.edit.extract_audio">
        <source>Extract Audio</source>
        <translation>Wyodrębnij dźwięk</translation>
    </message>
    <message id="video.export.fps">
        <source>Frame Rate</source>
        <translation>Liczba klatek na sekundę</translation>
    </message>
    <message id="video.export.resolution">
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
</context>
</TS>
