<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.load_failed">
        <source>Could not open the file</source>
        <translation>Não foi possível abrir o arquivo</translation>
    </message>
</context>
</TS>
