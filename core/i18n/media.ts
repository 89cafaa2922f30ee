<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="media.format_not_recognized">
        <source>The file is not a media file that can be played.</source>
        <translation>The file is not a media file that can be played.</translation>
    </message>
    <message id="media.export_failed">
        <source>The clip could not be exported.</source>
        <translation>The clip could not be exported.</translation>
    </message>
    <message id="media.decode_failed">
        <source>The media could not be decoded.</source>
        <translation>The media could not be decoded.</translation>
    </message>
    <message id="media.invalid_source">
        <source>The requested time is not a valid position in the media.</source>
        <translation>The requested time is not a valid position in the media.</translation>
    </message>
    <message id="media.decoder_not_found">
        <source>No decoder is available for this media.</source>
        <translation>No decoder is available for this media.</translation>
    </message>
    <message id="media.libraries_unavailable">
        <source>The media libraries cannot be loaded.</source>
        <translation>The media libraries cannot be loaded.</translation>
    </message>
    <message id="media.failed">
        <source>The media could not be read.</source>
        <translation>The media could not be read.</translation>
    </message>
    <message id="media.unreadable">
        <source>The file could not be read.</source>
        <translation>The file could not be read.</translation>
    </message>
    <message id="font.unreadable">
        <source>The file could not be read as a font.</source>
        <translation>The file could not be read as a font.</translation>
    </message>
</context>
</TS>
