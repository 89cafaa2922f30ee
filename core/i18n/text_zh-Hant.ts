<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="text.plist_invalid">
        <source>The property list could not be read.</source>
        <translation>無法讀取屬性列表。</translation>
    </message>
    <message id="log.all">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="log.error">
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message id="log.warn">
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message id="log.info">
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message id="log.debug">
        <source>Debug</source>
        <translation>除錯</translation>
    </message>
    <message id="env.mask">
        <source>••••••</source>
        <translation>••••••</translation>
    </message>
    <message id="env.invalid_key">
        <source>A key must start with a letter or an underscore and contain only letters, digits, underscores, dots and hyphens.</source>
        <translation>鍵必須以字母或底線開頭，且只能包含字母、數字、底線、句點與連字號。</translation>
    </message>
</context>
</TS>
