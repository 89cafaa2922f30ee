<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.no_audio_output">
        <source>No sound device is available: audio cannot play.</source>
        <translation>Aucun périphérique audio disponible : le son ne peut pas être lu.</translation>
    </message>
    <message id="media.unplayable">
        <source>This media cannot be played</source>
        <translation>Ce média ne peut pas être lu</translation>
    </message>
    <message id="media.ends_early">
        <source>The file ends early: its media stops at %1 of %2.</source>
        <translation>Le fichier se termine trop tôt : son contenu s’arrête à %1 sur %2.</translation>
    </message>
    <message id="media.unsupported">
        <source>The file's format or codec is not supported.</source>
        <translation>Le format ou le codec du fichier n’est pas pris en charge.</translation>
    </message>
</context>
</TS>
