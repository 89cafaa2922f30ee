<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="rich.save_copy_only">
        <source>This document holds content that saving cannot keep, such as headers, footnotes or embedded objects: save your changes as a new file.</source>
        <translation>Questo documento contiene elementi che il salvataggio non può conservare, come intestazioni, note a piè di pagina o oggetti incorporati: salvare le modifiche in un nuovo file.</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>Impossibile copiare il testo.</translation>
    </message>
    <message id="status.exported">
        <source>Exported</source>
        <translation>Esportato</translation>
    </message>
</context>
</TS>
