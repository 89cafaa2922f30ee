<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="text.plist_invalid">
        <source>The property list could not be read.</source>
        <translation>Die Property-List konnte nicht gelesen werden.</translation>
    </message>
    <message id="log.all">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="log.error">
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message id="log.warn">
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message id="log.info">
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message id="log.debug">
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message id="env.mask">
        <source>••••••</source>
        <translation>••••••</translation>
    </message>
    <message id="env.invalid_key">
        <source>A key must start with a letter or an underscore and contain only letters, digits, underscores, dots and hyphens.</source>
        <translation>Ein Schlüssel muss mit einem Buchstaben oder Unterstrich beginnen und darf nur Buchstaben, Ziffern, Unterstriche, Punkte und Bindestriche enthalten.</translation>
    </message>
</context>
</TS>
