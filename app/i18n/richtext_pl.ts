<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="rich.save_copy_only">
        <source>This document holds content that saving cannot keep, such as headers, footnotes or embedded objects: save your changes as a new file.</source>
        <translation>Ten dokument zawiera treści, których zapis nie zachowa, np. nagłówki, przypisy lub osadzone obiekty: zapisz zmiany jako nowy plik.</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>Nie można skopiować tekstu.</translation>
    </message>
    <message id="status.exported">
        <source>Exported</source>
        <translation>Wyeksportowano</translation>
    </message>
</context>
</TS>
