<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="text.plist_invalid">
        <source>The property list could not be read.</source>
        <translation>La liste de propriétés n’a pas pu être lue.</translation>
    </message>
    <message id="log.all">
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message id="log.error">
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message id="log.warn">
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message id="log.info">
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message id="log.debug">
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message id="env.mask">
        <source>••••••</source>
        <translation>••••••</translation>
    </message>
    <message id="env.invalid_key">
        <source>A key must start with a letter or an underscore and contain only letters, digits, underscores, dots and hyphens.</source>
        <translation>Une clé doit commencer par une lettre ou un tiret bas et ne contenir que des lettres, des chiffres, des tirets bas, des points et des traits d’union.</translation>
    </message>
</context>
</TS>
