<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.no_audio_output">
        <source>No sound device is available: audio cannot play.</source>
        <translation>Brak dostępnego urządzenia dźwiękowego: nie można odtworzyć dźwięku.</translation>
    </message>
    <message id="media.unplayable">
        <source>This media cannot be played</source>
        <translation>Nie można odtworzyć tych multimediów</translation>
    </message>
    <message id="media.ends_early">
        <source>The file ends early: its media stops at %1 of %2.</source>
        <translation>Plik kończy się przedwcześnie: multimedia urywają się w %1 z %2.</translation>
    </message>
    <message id="media.unsupported">
        <source>The file's format or codec is not supported.</source>
        <translation>Format lub kodek pliku nie jest obsługiwany.</translation>
    </message>
</context>
</TS>
