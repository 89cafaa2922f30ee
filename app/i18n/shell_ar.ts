<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="app.name">
        <source>Brevix</source>
        <translation>Brevix</translation>
    </message>
    <message id="shell.welcome.placeholder">
        <source>Open a file to preview it.</source>
        <translation>افتح ملفًا لمعاينته.</translation>
    </message>
    <message id="settings.window.title">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="shell.settings.placeholder">
        <source>Settings are not available yet.</source>
        <translation>الإعدادات غير متاحة بعد.</translation>
    </message>
    <message id="shell.onboarding.start">
        <source>Get Started</source>
        <translation>لنبدأ</translation>
    </message>
    <message id="shell.open_panel.title">
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message id="shell.cli.files">
        <source>Files or brevix: and tolvane: links to open.</source>
        <translation>ملفات أو روابط brevix: وtolvane: لفتحها.</translation>
    </message>
    <message id="handoff.link_confirm.title">
        <source>Open this address?</source>
        <translation>فتح هذا العنوان؟</translation>
    </message>
    <message id="handoff.link_confirm.message">
        <source>A preview asks to open this address in your browser:</source>
        <translation>تطلب معاينةٌ فتح هذا العنوان في متصفحك:</translation>
    </message>
</context>
</TS>
