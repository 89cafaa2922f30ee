<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.webkit_failed">
        <source>The file could not be played.</source>
        <translation>Le fichier n’a pas pu être lu.</translation>
    </message>
    <message id="media.web_process_terminated">
        <source>The player stopped working.</source>
        <translation>Le lecteur a cessé de fonctionner.</translation>
    </message>
    <message id="video.edit.rotate">
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message id="video.edit.export_video">
        <source>Export Video</source>
        <translation>Exporter la vidéo</translation>
    </message>
</context>
</TS>
