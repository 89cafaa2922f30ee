<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="text.plist_invalid">
        <source>The property list could not be read.</source>
        <translation>无法读取属性列表。</translation>
    </message>
    <message id="log.all">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="log.error">
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message id="log.warn">
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message id="log.info">
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message id="log.debug">
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message id="env.mask">
        <source>••••••</source>
        <translation>••••••</translation>
    </message>
    <message id="env.invalid_key">
        <source>A key must start with a letter or an underscore and contain only letters, digits, underscores, dots and hyphens.</source>
        <translation>键必须以字母或下划线开头，且只能包含字母、数字、下划线、点和连字符。</translation>
    </message>
</context>
</TS>
