<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="md.table_copied">
        <source>Table copied</source>
        <translation>Skopiowano tabelę</translation>
    </message>
</context>
</TS>
