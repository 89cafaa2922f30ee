<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.file_not_found">
        <source>The file could not be found. It may have been moved or deleted.</source>
        <translation>Impossibile trovare il file. Potrebbe essere stato spostato o eliminato.</translation>
    </message>
    <message id="file.save_name_not_utf8">
        <source>This file's name is not UTF-8, so it cannot be saved in place. Use Save As to save it under a new name.</source>
        <translation>Il nome di questo file non è in UTF-8, quindi non può essere salvato sul posto. Usare Salva come per salvarlo con un nuovo nome.</translation>
    </message>
    <message id="file.watch_failed">
        <source>Changes made to this file by other programs will not be noticed.</source>
        <translation>Le modifiche apportate a questo file da altri programmi non verranno rilevate.</translation>
    </message>
    <message id="folder.desktop">
        <source>Desktop</source>
        <translation>Scrivania</translation>
    </message>
    <message id="folder.documents">
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message id="folder.downloads">
        <source>Downloads</source>
        <translation>Scaricati</translation>
    </message>
</context>
</TS>
