<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.no_audio_output">
        <source>No sound device is available: audio cannot play.</source>
        <translation>Er is geen geluidsapparaat beschikbaar: audio kan niet worden afgespeeld.</translation>
    </message>
    <message id="media.unplayable">
        <source>This media cannot be played</source>
        <translation>Deze media kan niet worden afgespeeld</translation>
    </message>
    <message id="media.ends_early">
        <source>The file ends early: its media stops at %1 of %2.</source>
        <translation>Het bestand houdt te vroeg op: de media stopt bij %1 van %2.</translation>
    </message>
    <message id="media.unsupported">
        <source>The file's format or codec is not supported.</source>
        <translation>Het formaat of de codec van het bestand wordt niet ondersteund.</translation>
    </message>
</context>
</TS>
