<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="text.plist_invalid">
        <source>The property list could not be read.</source>
        <translation>Nie można odczytać listy właściwości.</translation>
    </message>
    <message id="log.all">
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message id="log.error">
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message id="log.warn">
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message id="log.info">
        <source>Info</source>
        <translation>Informacja</translation>
    </message>
    <message id="log.debug">
        <source>Debug</source>
        <translation>Debugowanie</translation>
    </message>
    <message id="env.mask">
        <source>••••••</source>
        <translation>••••••</translation>
    </message>
    <message id="env.invalid_key">
        <source>A key must start with a letter or an underscore and contain only letters, digits, underscores, dots and hyphens.</source>
        <translation>Klucz musi zaczynać się literą lub podkreślnikiem i zawierać tylko litery, cyfry, podkreślniki, kropki i łączniki.</translation>
    </message>
</context>
</TS>
