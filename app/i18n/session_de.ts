<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.file_not_found">
        <source>The file could not be found. It may have been moved or deleted.</source>
        <translation>Die Datei wurde nicht gefunden. Sie wurde möglicherweise verschoben oder gelöscht.</translation>
    </message>
    <message id="file.save_name_not_utf8">
        <source>This file's name is not UTF-8, so it cannot be saved in place. Use Save As to save it under a new name.</source>
        <translation>Der Name dieser Datei ist nicht UTF-8, daher kann sie nicht an ihrem Ort gespeichert werden. Verwenden Sie „Speichern unter“, um sie unter einem neuen Namen zu speichern.</translation>
    </message>
    <message id="file.watch_failed">
        <source>Changes made to this file by other programs will not be noticed.</source>
        <translation>Änderungen, die andere Programme an dieser Datei vornehmen, werden nicht bemerkt.</translation>
    </message>
    <message id="folder.desktop">
        <source>Desktop</source>
        <translation>Schreibtisch</translation>
    </message>
    <message id="folder.documents">
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message id="folder.downloads">
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
</context>
</TS>
