<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="rich.export_progress">
        <source>Exporting PDF…</source>
        <translation>PDF wird exportiert …</translation>
    </message>
</context>
</TS>
