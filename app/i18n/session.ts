<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="error.file_not_found">
        <source>The file could not be found. It may have been moved or deleted.</source>
        <translation>The file could not be found. It may have been moved or deleted.</translation>
    </message>
    <message id="file.save_name_not_utf8">
        <source>This file's name is not UTF-8, so it cannot be saved in place. Use Save As to save it under a new name.</source>
        <translation>This file's name is not UTF-8, so it cannot be saved in place. Use Save As to save it under a new name.</translation>
    </message>
    <message id="file.watch_failed">
        <source>Changes made to this file by other programs will not be noticed.</source>
        <translation>Changes made to this file by other programs will not be noticed.</translation>
    </message>
    <message id="folder.desktop">
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message id="folder.documents">
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message id="folder.downloads">
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
</context>
</TS>
