<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="md.table_copied">
        <source>Table copied</source>
        <translation>Tabelle kopiert</translation>
    </message>
</context>
</TS>
