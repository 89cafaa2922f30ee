<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.no_audio_output">
        <source>No sound device is available: audio cannot play.</source>
        <translation>Kullanılabilir ses aygıtı yok: ses oynatılamıyor.</translation>
    </message>
    <message id="media.unplayable">
        <source>This media cannot be played</source>
        <translation>Bu ortam oynatılamıyor</translation>
    </message>
    <message id="media.ends_early">
        <source>The file ends early: its media stops at %1 of %2.</source>
        <translation>Dosya erken bitiyor: ortam %2 içinde %1 noktasında duruyor.</translation>
    </message>
    <message id="media.unsupported">
        <source>The file's format or codec is not supported.</source>
        <translation>Dosyanın biçimi ya da kodeki desteklenmiyor.</translation>
    </message>
</context>
</TS>
