<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.file_not_found">
        <source>The file could not be found. It may have been moved or deleted.</source>
        <translation>Het bestand kon niet worden gevonden. Het is mogelijk verplaatst of verwijderd.</translation>
    </message>
    <message id="file.save_name_not_utf8">
        <source>This file's name is not UTF-8, so it cannot be saved in place. Use Save As to save it under a new name.</source>
        <translation>De naam van dit bestand is niet in UTF-8, dus het kan niet ter plaatse worden opgeslagen. Gebruik Opslaan als om het onder een nieuwe naam op te slaan.</translation>
    </message>
    <message id="file.watch_failed">
        <source>Changes made to this file by other programs will not be noticed.</source>
        <translation>Wijzigingen die andere programma's in dit bestand aanbrengen, worden niet opgemerkt.</translation>
    </message>
    <message id="folder.desktop">
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message id="folder.documents">
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message id="folder.downloads">
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
</context>
</TS>
