<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="rich.unreadable">
        <source>The document is damaged or in a format that cannot be read.</source>
        <translation>O documento está danificado ou em um formato que não pode ser lido.</translation>
    </message>
    <message id="rich.pdf_failed">
        <source>The document could not be turned into a PDF.</source>
        <translation>Não foi possível converter o documento em PDF.</translation>
    </message>
</context>
</TS>
