<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="rich.save_copy_only">
        <source>This document holds content that saving cannot keep, such as headers, footnotes or embedded objects: save your changes as a new file.</source>
        <translation>Dit document bevat inhoud die bij opslaan verloren gaat, zoals kopteksten, voetnoten of ingesloten objecten: sla je wijzigingen op als nieuw bestand.</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>De tekst kon niet worden gekopieerd.</translation>
    </message>
    <message id="status.exported">
        <source>Exported</source>
        <translation>Geëxporteerd</translation>
    </message>
</context>
</TS>
