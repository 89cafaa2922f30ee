<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="rich.save_copy_only">
        <source>This document holds content that saving cannot keep, such as headers, footnotes or embedded objects: save your changes as a new file.</source>
        <translation>Este documento contém conteúdo que não pode ser mantido ao salvar, como cabeçalhos, notas de rodapé ou objetos incorporados: salve suas alterações como um novo arquivo.</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>Não foi possível copiar o texto.</translation>
    </message>
    <message id="status.exported">
        <source>Exported</source>
        <translation>Exportado</translation>
    </message>
</context>
</TS>
