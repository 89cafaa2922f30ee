<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="app.name">
        <source>Brevix</source>
        <translation>Brevix</translation>
    </message>
    <message id="shell.welcome.placeholder">
        <source>Open a file to preview it.</source>
        <translation>ファイルを開いてプレビューします。</translation>
    </message>
    <message id="settings.window.title">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="shell.settings.placeholder">
        <source>Settings are not available yet.</source>
        <translation>設定はまだ利用できません。</translation>
    </message>
    <message id="shell.onboarding.start">
        <source>Get Started</source>
        <translation>始める</translation>
    </message>
    <message id="shell.open_panel.title">
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message id="shell.cli.files">
        <source>Files or brevix: and tolvane: links to open.</source>
        <translation>開くファイル、または brevix: と tolvane: のリンク。</translation>
    </message>
    <message id="handoff.link_confirm.title">
        <source>Open this address?</source>
        <translation>このアドレスを開きますか?</translation>
    </message>
    <message id="handoff.link_confirm.message">
        <source>A preview asks to open this address in your browser:</source>
        <translation>プレビューがこのアドレスをブラウザーで開こうとしています:</translation>
    </message>
</context>
</TS>
