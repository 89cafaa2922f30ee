<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="text.plist_invalid">
        <source>The property list could not be read.</source>
        <translation>プロパティリストを読み込めませんでした。</translation>
    </message>
    <message id="log.all">
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message id="log.error">
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message id="log.warn">
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message id="log.info">
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message id="log.debug">
        <source>Debug</source>
        <translation>デバッグ</translation>
    </message>
    <message id="env.mask">
        <source>••••••</source>
        <translation>••••••</translation>
    </message>
    <message id="env.invalid_key">
        <source>A key must start with a letter or an underscore and contain only letters, digits, underscores, dots and hyphens.</source>
        <translation>キーは英字またはアンダースコアで始まり、英字、数字、アンダースコア、ドット、ハイフンのみを含む必要があります。</translation>
    </message>
</context>
</TS>
