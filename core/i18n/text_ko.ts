<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="text.plist_invalid">
        <source>The property list could not be read.</source>
        <translation>속성 목록을 읽을 수 없습니다.</translation>
    </message>
    <message id="log.all">
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message id="log.error">
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message id="log.warn">
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message id="log.info">
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message id="log.debug">
        <source>Debug</source>
        <translation>디버그</translation>
    </message>
    <message id="env.mask">
        <source>••••••</source>
        <translation>••••••</translation>
    </message>
    <message id="env.invalid_key">
        <source>A key must start with a letter or an underscore and contain only letters, digits, underscores, dots and hyphens.</source>
        <translation>키는 문자나 밑줄로 시작해야 하며 문자, 숫자, 밑줄, 점, 하이픈만 포함할 수 있습니다.</translation>
    </message>
</context>
</TS>
