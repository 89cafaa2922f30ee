<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="rich.unreadable">
        <source>The document is damaged or in a format that cannot be read.</source>
        <translation>Het document is beschadigd of heeft een formaat dat niet kan worden gelezen.</translation>
    </message>
    <message id="rich.pdf_failed">
        <source>The document could not be turned into a PDF.</source>
        <translation>Het document kon niet naar PDF worden omgezet.</translation>
    </message>
</context>
</TS>
