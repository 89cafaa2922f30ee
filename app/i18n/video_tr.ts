<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.webkit_failed">
        <source>The file could not be played.</source>
        <translation>Dosya oynatılamadı.</translation>
    </message>
    <message id="media.web_process_terminated">
        <source>The player stopped working.</source>
        <translation>Oynatıcı çalışmayı durdurdu.</translation>
    </message>
    <message id="video.edit.rotate">
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message id="video.edit.export_video">
        <source>Export Video</source>
        <translation>Videoyu Dışa Aktar</translation>
    </message>
</context>
</TS>
