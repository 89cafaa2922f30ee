<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="app.name">
        <source>Brevix</source>
        <translation>Brevix</translation>
    </message>
    <message id="shell.welcome.placeholder">
        <source>Open a file to preview it.</source>
        <translation>Open een bestand om er een voorbeeld van te zien.</translation>
    </message>
    <message id="settings.window.title">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="shell.settings.placeholder">
        <source>Settings are not available yet.</source>
        <translation>Instellingen zijn nog niet beschikbaar.</translation>
    </message>
    <message id="shell.onboarding.start">
        <source>Get Started</source>
        <translation>Aan de slag</translation>
    </message>
    <message id="shell.open_panel.title">
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message id="shell.cli.files">
        <source>Files or brevix: and tolvane: links to open.</source>
        <translation>Bestanden of brevix:- en tolvane:-koppelingen om te openen.</translation>
    </message>
    <message id="handoff.link_confirm.title">
        <source>Open this address?</source>
        <translation>Dit adres openen?</translation>
    </message>
    <message id="handoff.link_confirm.message">
        <source>A preview asks to open this address in your browser:</source>
        <translation>Een voorbeeld vraagt om dit adres in je browser te openen:</translation>
    </message>
</context>
</TS>
