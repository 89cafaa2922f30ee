<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.invalid_quotes">
        <source>The table has a quoted value that is not closed properly.</source>
        <translation>La tabella contiene un valore tra virgolette non chiuso correttamente.</translation>
    </message>
    <message id="structure.line_error">
        <source>Line %1 is not valid JSON: %2</source>
        <translation>La riga %1 non è JSON valido: %2</translation>
    </message>
    <message id="structure.plist_unsupported">
        <source>This data cannot be saved as a property list.</source>
        <translation>Questi dati non possono essere salvati come elenco di proprietà.</translation>
    </message>
</context>
</TS>
