<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.format_not_recognized">
        <source>The file is not a media file that can be played.</source>
        <translation>Het bestand is geen mediabestand dat kan worden afgespeeld.</translation>
    </message>
    <message id="media.export_failed">
        <source>The clip could not be exported.</source>
        <translation>De clip kon niet worden geëxporteerd.</translation>
    </message>
    <message id="media.decode_failed">
        <source>The media could not be decoded.</source>
        <translation>De media konden niet worden gedecodeerd.</translation>
    </message>
    <message id="media.invalid_source">
        <source>The requested time is not a valid position in the media.</source>
        <translation>Het gevraagde tijdstip is geen geldige positie in de media.</translation>
    </message>
    <message id="media.decoder_not_found">
        <source>No decoder is available for this media.</source>
        <translation>Er is geen decoder beschikbaar voor deze media.</translation>
    </message>
    <message id="media.libraries_unavailable">
        <source>The media libraries cannot be loaded.</source>
        <translation>De mediabibliotheken kunnen niet worden geladen.</translation>
    </message>
    <message id="media.failed">
        <source>The media could not be read.</source>
        <translation>De media konden niet worden gelezen.</translation>
    </message>
    <message id="media.unreadable">
        <source>The file could not be read.</source>
        <translation>Het bestand kon niet worden gelezen.</translation>
    </message>
    <message id="font.unreadable">
        <source>The file could not be read as a font.</source>
        <translation>Het bestand kon niet als lettertype worden gelezen.</translation>
    </message>
</context>
</TS>
