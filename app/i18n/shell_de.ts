<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="app.name">
        <source>Brevix</source>
        <translation>Brevix</translation>
    </message>
    <message id="shell.welcome.placeholder">
        <source>Open a file to preview it.</source>
        <translation>Öffnen Sie eine Datei, um sie in der Vorschau anzuzeigen.</translation>
    </message>
    <message id="settings.window.title">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="shell.settings.placeholder">
        <source>Settings are not available yet.</source>
        <translation>Einstellungen sind noch nicht verfügbar.</translation>
    </message>
    <message id="shell.onboarding.start">
        <source>Get Started</source>
        <translation>Los geht’s</translation>
    </message>
    <message id="shell.open_panel.title">
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message id="shell.cli.files">
        <source>Files or brevix: and tolvane: links to open.</source>
        <translation>Zu öffnende Dateien oder brevix:- und tolvane:-Links.</translation>
    </message>
    <message id="handoff.link_confirm.title">
        <source>Open this address?</source>
        <translation>Diese Adresse öffnen?</translation>
    </message>
    <message id="handoff.link_confirm.message">
        <source>A preview asks to open this address in your browser:</source>
        <translation>Eine Vorschau möchte diese Adresse in Ihrem Browser öffnen:</translation>
    </message>
</context>
</TS>
