<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.file_not_found">
        <source>The file could not be found. It may have been moved or deleted.</source>
        <translation>O arquivo não foi encontrado. Ele pode ter sido movido ou excluído.</translation>
    </message>
    <message id="file.save_name_not_utf8">
        <source>This file's name is not UTF-8, so it cannot be saved in place. Use Save As to save it under a new name.</source>
        <translation>O nome deste arquivo não está em UTF-8, então ele não pode ser salvo no lugar. Use Salvar como para salvá-lo com um novo nome.</translation>
    </message>
    <message id="file.watch_failed">
        <source>Changes made to this file by other programs will not be noticed.</source>
        <translation>Alterações feitas neste arquivo por outros programas não serão percebidas.</translation>
    </message>
    <message id="folder.desktop">
        <source>Desktop</source>
        <translation>Área de trabalho</translation>
    </message>
    <message id="folder.documents">
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message id="folder.downloads">
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
</context>
</TS>
