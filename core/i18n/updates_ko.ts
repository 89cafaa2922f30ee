<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.error.cancelled">
        <source>The update was cancelled.</source>
        <translation>업데이트가 취소되었습니다.</translation>
    </message>
    <message id="update.error.download">
        <source>The update could not be downloaded.</source>
        <translation>업데이트를 다운로드할 수 없습니다.</translation>
    </message>
    <message id="update.error.extract">
        <source>The downloaded update could not be unpacked and was not installed.</source>
        <translation>다운로드한 업데이트의 압축을 풀 수 없어 설치하지 않았습니다.</translation>
    </message>
    <message id="update.error.feed_corrupt">
        <source>The update information could not be read.</source>
        <translation>업데이트 정보를 읽을 수 없습니다.</translation>
    </message>
    <message id="update.error.install">
        <source>The update could not be installed. Brevix was left as it was.</source>
        <translation>업데이트를 설치할 수 없습니다. Brevix는 이전 상태 그대로입니다.</translation>
    </message>
    <message id="update.error.location">
        <source>Brevix cannot update itself in the folder it is installed in.</source>
        <translation>Brevix가 설치된 폴더에서는 스스로 업데이트할 수 없습니다.</translation>
    </message>
    <message id="update.error.network">
        <source>The update server could not be reached.</source>
        <translation>업데이트 서버에 연결할 수 없습니다.</translation>
    </message>
    <message id="update.error.no_update">
        <source>No update is available.</source>
        <translation>사용할 수 있는 업데이트가 없습니다.</translation>
    </message>
    <message id="update.error.not_configured">
        <source>Software updates are not set up for this copy of Brevix.</source>
        <translation>이 Brevix 사본에는 소프트웨어 업데이트가 설정되어 있지 않습니다.</translation>
    </message>
    <message id="update.error.relaunch">
        <source>The update was installed, but Brevix could not restart. Quit and open Brevix again.</source>
        <translation>업데이트를 설치했지만 Brevix를 다시 시작할 수 없습니다. Brevix를 끝내고 다시 여십시오.</translation>
    </message>
    <message id="update.error.signature">
        <source>The downloaded update is not signed by Brevix's developers and was not installed.</source>
        <translation>다운로드한 업데이트가 Brevix 개발자의 서명을 받지 않아 설치하지 않았습니다.</translation>
    </message>
    <message id="update.error.validation">
        <source>The downloaded update is not a complete copy of Brevix and was not installed.</source>
        <translation>다운로드한 업데이트가 완전한 Brevix 사본이 아니어서 설치하지 않았습니다.</translation>
    </message>
</context>
</TS>
