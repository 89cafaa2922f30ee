<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="text.plist_invalid">
        <source>The property list could not be read.</source>
        <translation>Özellik listesi okunamadı.</translation>
    </message>
    <message id="log.all">
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message id="log.error">
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message id="log.warn">
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message id="log.info">
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message id="log.debug">
        <source>Debug</source>
        <translation>Hata Ayıklama</translation>
    </message>
    <message id="env.mask">
        <source>••••••</source>
        <translation>••••••</translation>
    </message>
    <message id="env.invalid_key">
        <source>A key must start with a letter or an underscore and contain only letters, digits, underscores, dots and hyphens.</source>
        <translation>Anahtar bir harf ya da alt çizgiyle başlamalı ve yalnızca harf, rakam, alt çizgi, nokta ve kısa çizgi içermelidir.</translation>
    </message>
</context>
</TS>
