<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="app.name">
        <source>Brevix</source>
        <translation>Brevix</translation>
    </message>
    <message id="shell.welcome.placeholder">
        <source>Open a file to preview it.</source>
        <translation>Otwórz plik, aby wyświetlić podgląd.</translation>
    </message>
    <message id="settings.window.title">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="shell.settings.placeholder">
        <source>Settings are not available yet.</source>
        <translation>Ustawienia nie są jeszcze dostępne.</translation>
    </message>
    <message id="shell.onboarding.start">
        <source>Get Started</source>
        <translation>Rozpocznij</translation>
    </message>
    <message id="shell.open_panel.title">
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message id="shell.cli.files">
        <source>Files or brevix: and tolvane: links to open.</source>
        <translation>Pliki lub odnośniki brevix: i tolvane: do otwarcia.</translation>
    </message>
    <message id="handoff.link_confirm.title">
        <source>Open this address?</source>
        <translation>Otworzyć ten adres?</translation>
    </message>
    <message id="handoff.link_confirm.message">
        <source>A preview asks to open this address in your browser:</source>
        <translation>Podgląd prosi o otwarcie tego adresu w przeglądarce:</translation>
    </message>
</context>
</TS>
