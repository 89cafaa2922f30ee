<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="rich.unreadable">
        <source>The document is damaged or in a format that cannot be read.</source>
        <translation>El documento está dañado o en un formato que no se puede leer.</translation>
    </message>
    <message id="rich.pdf_failed">
        <source>The document could not be turned into a PDF.</source>
        <translation>No se pudo convertir el documento en PDF.</translation>
    </message>
</context>
</TS>
