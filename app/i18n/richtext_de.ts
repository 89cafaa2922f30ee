<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="rich.save_copy_only">
        <source>This document holds content that saving cannot keep, such as headers, footnotes or embedded objects: save your changes as a new file.</source>
        <translation>Dieses Dokument enthält Inhalte, die beim Speichern nicht erhalten bleiben, etwa Kopfzeilen, Fußnoten oder eingebettete Objekte: Speichern Sie Ihre Änderungen als neue Datei.</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>Der Text konnte nicht kopiert werden.</translation>
    </message>
    <message id="status.exported">
        <source>Exported</source>
        <translation>Exportiert</translation>
    </message>
</context>
</TS>
