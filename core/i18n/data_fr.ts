<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="table.invalid_quotes">
        <source>The table has a quoted value that is not closed properly.</source>
        <translation>Le tableau contient une valeur entre guillemets qui n’est pas correctement fermée.</translation>
    </message>
    <message id="structure.line_error">
        <source>Line %1 is not valid JSON: %2</source>
        <translation>La ligne %1 n’est pas du JSON valide : %2</translation>
    </message>
    <message id="structure.plist_unsupported">
        <source>This data cannot be saved as a property list.</source>
        <translation>Ces données ne peuvent pas être enregistrées comme liste de propriétés.</translation>
    </message>
</context>
</TS>
