<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="md.table_copied">
        <source>Table copied</source>
        <translation>Tabel gekopieerd</translation>
    </message>
</context>
</TS>
