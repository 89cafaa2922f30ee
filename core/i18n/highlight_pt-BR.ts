<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="text.highlight_failed">
        <source>The code could not be highlighted.</source>
        <translation>Não foi possível realçar o código.</translation>
    </message>
</context>
</TS>
