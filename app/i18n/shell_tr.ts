<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="app.name">
        <source>Brevix</source>
        <translation>Brevix</translation>
    </message>
    <message id="shell.welcome.placeholder">
        <source>Open a file to preview it.</source>
        <translation>Önizlemek için bir dosya açın.</translation>
    </message>
    <message id="settings.window.title">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="shell.settings.placeholder">
        <source>Settings are not available yet.</source>
        <translation>Ayarlar henüz kullanılamıyor.</translation>
    </message>
    <message id="shell.onboarding.start">
        <source>Get Started</source>
        <translation>Başlayın</translation>
    </message>
    <message id="shell.open_panel.title">
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message id="shell.cli.files">
        <source>Files or brevix: and tolvane: links to open.</source>
        <translation>Açılacak dosyalar ya da brevix: ve tolvane: bağlantıları.</translation>
    </message>
    <message id="handoff.link_confirm.title">
        <source>Open this address?</source>
        <translation>Bu adres açılsın mı?</translation>
    </message>
    <message id="handoff.link_confirm.message">
        <source>A preview asks to open this address in your browser:</source>
        <translation>Bir önizleme bu adresi tarayıcınızda açmak istiyor:</translation>
    </message>
</context>
</TS>
