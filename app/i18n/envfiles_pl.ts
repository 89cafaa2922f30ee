<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="env.remove">
        <source>Remove row</source>
        <translation>Usuń wiersz</translation>
    </message>
</context>
</TS>
