<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="text.plist_invalid">
        <source>The property list could not be read.</source>
        <translation>Не удалось прочитать список свойств.</translation>
    </message>
    <message id="log.all">
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message id="log.error">
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message id="log.warn">
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message id="log.info">
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message id="log.debug">
        <source>Debug</source>
        <translation>Отладка</translation>
    </message>
    <message id="env.mask">
        <source>••••••</source>
        <translation>••••••</translation>
    </message>
    <message id="env.invalid_key">
        <source>A key must start with a letter or an underscore and contain only letters, digits, underscores, dots and hyphens.</source>
        <translation>Ключ должен начинаться с буквы или подчёркивания и содержать только буквы, цифры, подчёркивания, точки и дефисы.</translation>
    </message>
</context>
</TS>
