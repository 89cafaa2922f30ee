<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="app.name">
        <source>Brevix</source>
        <translation>Brevix</translation>
    </message>
    <message id="shell.welcome.placeholder">
        <source>Open a file to preview it.</source>
        <translation>Откройте файл для предпросмотра.</translation>
    </message>
    <message id="settings.window.title">
        <source>Settings</source>
        <translation>Параметры</translation>
    </message>
    <message id="shell.settings.placeholder">
        <source>Settings are not available yet.</source>
        <translation>Параметры пока недоступны.</translation>
    </message>
    <message id="shell.onboarding.start">
        <source>Get Started</source>
        <translation>Начать</translation>
    </message>
    <message id="shell.open_panel.title">
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message id="shell.cli.files">
        <source>Files or brevix: and tolvane: links to open.</source>
        <translation>Файлы или ссылки brevix: и tolvane: для открытия.</translation>
    </message>
    <message id="handoff.link_confirm.title">
        <source>Open this address?</source>
        <translation>Открыть этот адрес?</translation>
    </message>
    <message id="handoff.link_confirm.message">
        <source>A preview asks to open this address in your browser:</source>
        <translation>Предпросмотр просит открыть этот адрес в вашем браузере:</translation>
    </message>
</context>
</TS>
