<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.file_not_found">
        <source>The file could not be found. It may have been moved or deleted.</source>
        <translation>Не удалось найти файл. Возможно, он был перемещён или удалён.</translation>
    </message>
    <message id="file.save_name_not_utf8">
        <source>This file's name is not UTF-8, so it cannot be saved in place. Use Save As to save it under a new name.</source>
        <translation>Имя этого файла не в кодировке UTF-8, поэтому его нельзя сохранить на месте. Используйте «Сохранить как», чтобы сохранить его под новым именем.</translation>
    </message>
    <message id="file.watch_failed">
        <source>Changes made to this file by other programs will not be noticed.</source>
        <translation>Изменения этого файла другими программами не будут отслеживаться.</translation>
    </message>
    <message id="folder.desktop">
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message id="folder.documents">
        <source>Documents</source>
        <translation>Документы</translation>
    </message>
    <message id="folder.downloads">
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
</context>
</TS>
