<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="app.name">
        <source>Brevix</source>
        <translation>Brevix</translation>
    </message>
    <message id="shell.welcome.placeholder">
        <source>Open a file to preview it.</source>
        <translation>Open a file to preview it.</translation>
    </message>
    <message id="settings.window.title">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="shell.settings.placeholder">
        <source>Settings are not available yet.</source>
        <translation>Settings are not available yet.</translation>
    </message>
    <message id="shell.onboarding.start">
        <source>Get Started</source>
        <translation>Get Started</translation>
    </message>
    <message id="shell.open_panel.title">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="shell.cli.files">
        <source>Files or brevix: and tolvane: links to open.</source>
        <translation>Files or brevix: and tolvane: links to open.</translation>
    </message>
    <message id="handoff.link_confirm.title">
        <source>Open this address?</source>
        <translation>Open this address?</translation>
    </message>
    <message id="handoff.link_confirm.message">
        <source>A preview asks to open this address in your browser:</source>
        <translation>A preview asks to open this address in your browser:</translation>
    </message>
</context>
</TS>
