<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.format_not_recognized">
        <source>The file is not a media file that can be played.</source>
        <translation>Die Datei ist keine abspielbare Mediendatei.</translation>
    </message>
    <message id="media.export_failed">
        <source>The clip could not be exported.</source>
        <translation>Der Clip konnte nicht exportiert werden.</translation>
    </message>
    <message id="media.decode_failed">
        <source>The media could not be decoded.</source>
        <translation>Das Medium konnte nicht dekodiert werden.</translation>
    </message>
    <message id="media.invalid_source">
        <source>The requested time is not a valid position in the media.</source>
        <translation>Die angeforderte Zeit ist keine gültige Position im Medium.</translation>
    </message>
    <message id="media.decoder_not_found">
        <source>No decoder is available for this media.</source>
        <translation>Für dieses Medium ist kein Decoder verfügbar.</translation>
    </message>
    <message id="media.libraries_unavailable">
        <source>The media libraries cannot be loaded.</source>
        <translation>Die Medienbibliotheken können nicht geladen werden.</translation>
    </message>
    <message id="media.failed">
        <source>The media could not be read.</source>
        <translation>Das Medium konnte nicht gelesen werden.</translation>
    </message>
    <message id="media.unreadable">
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message id="font.unreadable">
        <source>The file could not be read as a font.</source>
        <translation>Die Datei konnte nicht als Schrift gelesen werden.</translation>
    </message>
</context>
</TS>
