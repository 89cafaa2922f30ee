<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="app.name">
        <source>Brevix</source>
        <translation>Brevix</translation>
    </message>
    <message id="shell.welcome.placeholder">
        <source>Open a file to preview it.</source>
        <translation>Aprire un file per vederne l'anteprima.</translation>
    </message>
    <message id="settings.window.title">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="shell.settings.placeholder">
        <source>Settings are not available yet.</source>
        <translation>Le impostazioni non sono ancora disponibili.</translation>
    </message>
    <message id="shell.onboarding.start">
        <source>Get Started</source>
        <translation>Inizia</translation>
    </message>
    <message id="shell.open_panel.title">
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message id="shell.cli.files">
        <source>Files or brevix: and tolvane: links to open.</source>
        <translation>File o collegamenti brevix: e tolvane: da aprire.</translation>
    </message>
    <message id="handoff.link_confirm.title">
        <source>Open this address?</source>
        <translation>Aprire questo indirizzo?</translation>
    </message>
    <message id="handoff.link_confirm.message">
        <source>A preview asks to open this address in your browser:</source>
        <translation>Un'anteprima chiede di aprire questo indirizzo nel browser:</translation>
    </message>
</context>
</TS>
