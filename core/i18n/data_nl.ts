<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.invalid_quotes">
        <source>The table has a quoted value that is not closed properly.</source>
        <translation>De tabel bevat een waarde tussen aanhalingstekens die niet goed is afgesloten.</translation>
    </message>
    <message id="structure.line_error">
        <source>Line %1 is not valid JSON: %2</source>
        <translation>Regel %1 is geen geldige JSON: %2</translation>
    </message>
    <message id="structure.plist_unsupported">
        <source>This data cannot be saved as a property list.</source>
        <translation>Deze gegevens kunnen niet worden opgeslagen als eigenschappenlijst.</translation>
    </message>
</context>
</TS>
