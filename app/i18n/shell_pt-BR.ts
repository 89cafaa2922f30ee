<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="app.name">
        <source>Brevix</source>
        <translation>Brevix</translation>
    </message>
    <message id="shell.welcome.placeholder">
        <source>Open a file to preview it.</source>
        <translation>Abra um arquivo para visualizá-lo.</translation>
    </message>
    <message id="settings.window.title">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="shell.settings.placeholder">
        <source>Settings are not available yet.</source>
        <translation>As configurações ainda não estão disponíveis.</translation>
    </message>
    <message id="shell.onboarding.start">
        <source>Get Started</source>
        <translation>Começar</translation>
    </message>
    <message id="shell.open_panel.title">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="shell.cli.files">
        <source>Files or brevix: and tolvane: links to open.</source>
        <translation>Arquivos ou links brevix: e tolvane: a abrir.</translation>
    </message>
    <message id="handoff.link_confirm.title">
        <source>Open this address?</source>
        <translation>Abrir este endereço?</translation>
    </message>
    <message id="handoff.link_confirm.message">
        <source>A preview asks to open this address in your browser:</source>
        <translation>Uma visualização pede para abrir este endereço no seu navegador:</translation>
    </message>
</context>
</TS>
