<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="app.name">
        <source>Brevix</source>
        <translation>Brevix</translation>
    </message>
    <message id="shell.welcome.placeholder">
        <source>Open a file to preview it.</source>
        <translation>Mở một tập tin để xem trước.</translation>
    </message>
    <message id="settings.window.title">
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message id="shell.settings.placeholder">
        <source>Settings are not available yet.</source>
        <translation>Cài đặt chưa khả dụng.</translation>
    </message>
    <message id="shell.onboarding.start">
        <source>Get Started</source>
        <translation>Bắt đầu</translation>
    </message>
    <message id="shell.open_panel.title">
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message id="shell.cli.files">
        <source>Files or brevix: and tolvane: links to open.</source>
        <translation>Tập tin hoặc liên kết brevix: và tolvane: cần mở.</translation>
    </message>
    <message id="handoff.link_confirm.title">
        <source>Open this address?</source>
        <translation>Mở địa chỉ này?</translation>
    </message>
    <message id="handoff.link_confirm.message">
        <source>A preview asks to open this address in your browser:</source>
        <translation>Một bản xem trước yêu cầu mở địa chỉ này trong trình duyệt của bạn:</translation>
    </message>
</context>
</TS>
