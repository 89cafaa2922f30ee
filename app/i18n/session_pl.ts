<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.file_not_found">
        <source>The file could not be found. It may have been moved or deleted.</source>
        <translation>Nie można odnaleźć pliku. Mógł zostać przeniesiony lub usunięty.</translation>
    </message>
    <message id="file.save_name_not_utf8">
        <source>This file's name is not UTF-8, so it cannot be saved in place. Use Save As to save it under a new name.</source>
        <translation>Nazwa tego pliku nie jest w kodowaniu UTF-8, więc nie można go zapisać w miejscu. Użyj „Zapisz jako”, aby zapisać go pod nową nazwą.</translation>
    </message>
    <message id="file.watch_failed">
        <source>Changes made to this file by other programs will not be noticed.</source>
        <translation>Zmiany wprowadzone w tym pliku przez inne programy nie będą wykrywane.</translation>
    </message>
    <message id="folder.desktop">
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message id="folder.documents">
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message id="folder.downloads">
        <source>Downloads</source>
        <translation>Pobrane</translation>
    </message>
</context>
</TS>
