<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="app.name">
        <source>Brevix</source>
        <translation>Brevix</translation>
    </message>
    <message id="shell.welcome.placeholder">
        <source>Open a file to preview it.</source>
        <translation>파일을 열어 미리 보십시오.</translation>
    </message>
    <message id="settings.window.title">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="shell.settings.placeholder">
        <source>Settings are not available yet.</source>
        <translation>설정을 아직 사용할 수 없습니다.</translation>
    </message>
    <message id="shell.onboarding.start">
        <source>Get Started</source>
        <translation>시작하기</translation>
    </message>
    <message id="shell.open_panel.title">
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message id="shell.cli.files">
        <source>Files or brevix: and tolvane: links to open.</source>
        <translation>열 파일 또는 brevix: 및 tolvane: 링크.</translation>
    </message>
    <message id="handoff.link_confirm.title">
        <source>Open this address?</source>
        <translation>이 주소를 여시겠습니까?</translation>
    </message>
    <message id="handoff.link_confirm.message">
        <source>A preview asks to open this address in your browser:</source>
        <translation>미리 보기에서 이 주소를 브라우저로 열려고 합니다:</translation>
    </message>
</context>
</TS>
