<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="text.plist_invalid">
        <source>The property list could not be read.</source>
        <translation>Não foi possível ler a lista de propriedades.</translation>
    </message>
    <message id="log.all">
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message id="log.error">
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message id="log.warn">
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message id="log.info">
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message id="log.debug">
        <source>Debug</source>
        <translation>Depuração</translation>
    </message>
    <message id="env.mask">
        <source>••••••</source>
        <translation>••••••</translation>
    </message>
    <message id="env.invalid_key">
        <source>A key must start with a letter or an underscore and contain only letters, digits, underscores, dots and hyphens.</source>
        <translation>Uma chave deve começar com uma letra ou um sublinhado e conter apenas letras, dígitos, sublinhados, pontos e hifens.</translation>
    </message>
</context>
</TS>
