<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.no_audio_output">
        <source>No sound device is available: audio cannot play.</source>
        <translation>Kein Audiogerät verfügbar: Audio kann nicht abgespielt werden.</translation>
    </message>
    <message id="media.unplayable">
        <source>This media cannot be played</source>
        <translation>Dieses Medium kann nicht abgespielt werden</translation>
    </message>
    <message id="media.ends_early">
        <source>The file ends early: its media stops at %1 of %2.</source>
        <translation>Die Datei endet vorzeitig: Ihr Inhalt bricht bei %1 von %2 ab.</translation>
    </message>
    <message id="media.unsupported">
        <source>The file's format or codec is not supported.</source>
        <translation>Das Format oder der Codec der Datei wird nicht unterstützt.</translation>
    </message>
</context>
</TS>
