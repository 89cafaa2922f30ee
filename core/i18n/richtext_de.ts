<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="rich.unreadable">
        <source>The document is damaged or in a format that cannot be read.</source>
        <translation>Das Dokument ist beschädigt oder liegt in einem Format vor, das nicht gelesen werden kann.</translation>
    </message>
    <message id="rich.pdf_failed">
        <source>The document could not be turned into a PDF.</source>
        <translation>Das Dokument konnte nicht in ein PDF umgewandelt werden.</translation>
    </message>
</context>
</TS>
