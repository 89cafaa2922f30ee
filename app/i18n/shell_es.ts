<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="app.name">
        <source>Brevix</source>
        <translation>Brevix</translation>
    </message>
    <message id="shell.welcome.placeholder">
        <source>Open a file to preview it.</source>
        <translation>Abra un archivo para previsualizarlo.</translation>
    </message>
    <message id="settings.window.title">
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message id="shell.settings.placeholder">
        <source>Settings are not available yet.</source>
        <translation>La configuración aún no está disponible.</translation>
    </message>
    <message id="shell.onboarding.start">
        <source>Get Started</source>
        <translation>Empezar</translation>
    </message>
    <message id="shell.open_panel.title">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="shell.cli.files">
        <source>Files or brevix: and tolvane: links to open.</source>
        <translation>Archivos o enlaces brevix: y tolvane: que abrir.</translation>
    </message>
    <message id="handoff.link_confirm.title">
        <source>Open this address?</source>
        <translation>¿Abrir esta dirección?</translation>
    </message>
    <message id="handoff.link_confirm.message">
        <source>A preview asks to open this address in your browser:</source>
        <translation>Una vista previa pide abrir esta dirección en su navegador:</translation>
    </message>
</context>
</TS>
