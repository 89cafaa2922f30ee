<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="rich.save_copy_only">
        <source>This document holds content that saving cannot keep, such as headers, footnotes or embedded objects: save your changes as a new file.</source>
        <translation>Este documento contiene elementos que no se pueden conservar al guardar, como encabezados, notas al pie u objetos incrustados: guarde los cambios como un archivo nuevo.</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>No se pudo copiar el texto.</translation>
    </message>
    <message id="status.exported">
        <source>Exported</source>
        <translation>Exportado</translation>
    </message>
</context>
</TS>
