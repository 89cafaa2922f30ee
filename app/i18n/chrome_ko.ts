<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="file.size">
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message id="folder.kind">
        <source>Kind</source>
        <translation>종류</translation>
    </message>
    <message id="folder.modified">
        <source>Date Modified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message id="folder.name">
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message id="update.action.install">
        <source>Install update</source>
        <translation>업데이트 설치</translation>
    </message>
    <message id="update.badge.dismiss">
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message id="update.badge.installing">
        <source>Installing update…</source>
        <translation>업데이트 설치 중…</translation>
    </message>
    <message id="update.badge.move_apps">
        <source>Move to Applications</source>
        <translation>응용 프로그램 폴더로 이동</translation>
    </message>
    <message id="update.badge.retry">
        <source>Retry update</source>
        <translation>업데이트 다시 시도</translation>
    </message>
    <message id="update.badge.version_fmt">
        <source>Update to %1</source>
        <translation>%1(으)로 업데이트</translation>
    </message>
</context>
</TS>
