<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="app.name">
        <source>Brevix</source>
        <translation>Brevix</translation>
    </message>
    <message id="shell.welcome.placeholder">
        <source>Open a file to preview it.</source>
        <translation>開啟檔案以預覽。</translation>
    </message>
    <message id="settings.window.title">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="shell.settings.placeholder">
        <source>Settings are not available yet.</source>
        <translation>設定尚無法使用。</translation>
    </message>
    <message id="shell.onboarding.start">
        <source>Get Started</source>
        <translation>開始使用</translation>
    </message>
    <message id="shell.open_panel.title">
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message id="shell.cli.files">
        <source>Files or brevix: and tolvane: links to open.</source>
        <translation>要開啟的檔案，或 brevix: 與 tolvane: 連結。</translation>
    </message>
    <message id="handoff.link_confirm.title">
        <source>Open this address?</source>
        <translation>要開啟此網址嗎？</translation>
    </message>
    <message id="handoff.link_confirm.message">
        <source>A preview asks to open this address in your browser:</source>
        <translation>有預覽要求在您的瀏覽器中開啟此網址：</translation>
    </message>
</context>
</TS>
