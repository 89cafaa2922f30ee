<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.load_failed">
        <source>Could not open the file</source>
        <translation>Kan het bestand niet openen</translation>
    </message>
</context>
</TS>
