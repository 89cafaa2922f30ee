<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.invalid_quotes">
        <source>The table has a quoted value that is not closed properly.</source>
        <translation>Tabela zawiera wartość w cudzysłowie, który nie został poprawnie zamknięty.</translation>
    </message>
    <message id="structure.line_error">
        <source>Line %1 is not valid JSON: %2</source>
        <translation>Wiersz %1 nie jest prawidłowym JSON: %2</translation>
    </message>
    <message id="structure.plist_unsupported">
        <source>This data cannot be saved as a property list.</source>
        <translation>Tych danych nie można zapisać jako listy właściwości.</translation>
    </message>
</context>
</TS>
