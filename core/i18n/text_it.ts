<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="text.plist_invalid">
        <source>The property list could not be read.</source>
        <translation>Impossibile leggere l'elenco di proprietà.</translation>
    </message>
    <message id="log.all">
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message id="log.error">
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message id="log.warn">
        <source>Warning</source>
        <translation>Avviso</translation>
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
        <translation>Una chiave deve iniziare con una lettera o un trattino basso e contenere solo lettere, cifre, trattini bassi, punti e trattini.</translation>
    </message>
</context>
</TS>
