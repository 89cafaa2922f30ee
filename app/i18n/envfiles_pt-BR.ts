<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="env.remove">
        <source>Remove row</source>
        <translation>Remover linha</translation>
    </message>
</context>
</TS>
