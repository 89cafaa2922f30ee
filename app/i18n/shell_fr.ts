<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="app.name">
        <source>Brevix</source>
        <translation>Brevix</translation>
    </message>
    <message id="shell.welcome.placeholder">
        <source>Open a file to preview it.</source>
        <translation>Ouvrez un fichier pour l’afficher en aperçu.</translation>
    </message>
    <message id="settings.window.title">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="shell.settings.placeholder">
        <source>Settings are not available yet.</source>
        <translation>Les paramètres ne sont pas encore disponibles.</translation>
    </message>
    <message id="shell.onboarding.start">
        <source>Get Started</source>
        <translation>Commencer</translation>
    </message>
    <message id="shell.open_panel.title">
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message id="shell.cli.files">
        <source>Files or brevix: and tolvane: links to open.</source>
        <translation>Fichiers ou liens brevix: et tolvane: à ouvrir.</translation>
    </message>
    <message id="handoff.link_confirm.title">
        <source>Open this address?</source>
        <translation>Ouvrir cette adresse ?</translation>
    </message>
    <message id="handoff.link_confirm.message">
        <source>A preview asks to open this address in your browser:</source>
        <translation>Un aperçu demande à ouvrir cette adresse dans votre navigateur :</translation>
    </message>
</context>
</TS>
