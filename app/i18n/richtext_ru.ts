<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="rich.save_copy_only">
        <source>This document holds content that saving cannot keep, such as headers, footnotes or embedded objects: save your changes as a new file.</source>
        <translation>В документе есть содержимое, которое нельзя сохранить, например колонтитулы, сноски или встроенные объекты: сохраните изменения в новый файл.</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>Не удалось скопировать текст.</translation>
    </message>
    <message id="status.exported">
        <source>Exported</source>
        <translation>Экспортировано</translation>
    </message>
</context>
</TS>
