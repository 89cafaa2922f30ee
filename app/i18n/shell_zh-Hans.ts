<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="app.name">
        <source>Brevix</source>
        <translation>Brevix</translation>
    </message>
    <message id="shell.welcome.placeholder">
        <source>Open a file to preview it.</source>
        <translation>打开文件以进行预览。</translation>
    </message>
    <message id="settings.window.title">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="shell.settings.placeholder">
        <source>Settings are not available yet.</source>
        <translation>设置尚不可用。</translation>
    </message>
    <message id="shell.onboarding.start">
        <source>Get Started</source>
        <translation>开始使用</translation>
    </message>
    <message id="shell.open_panel.title">
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message id="shell.cli.files">
        <source>Files or brevix: and tolvane: links to open.</source>
        <translation>要打开的文件，或 brevix: 与 tolvane: 链接。</translation>
    </message>
    <message id="handoff.link_confirm.title">
        <source>Open this address?</source>
        <translation>打开此地址？</translation>
    </message>
    <message id="handoff.link_confirm.message">
        <source>A preview asks to open this address in your browser:</source>
        <translation>某个预览请求在您的浏览器中打开此地址：</translation>
    </message>
</context>
</TS>
