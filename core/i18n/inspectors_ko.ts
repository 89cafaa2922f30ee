<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="inspection.timeout">
        <source>The inspection took too long and was stopped.</source>
        <translation>검사가 너무 오래 걸려 중지되었습니다.</translation>
    </message>
    <message id="inspection.command_failed">
        <source>The inspection tool reported an error.</source>
        <translation>검사 도구에서 오류를 보고했습니다.</translation>
    </message>
    <message id="quicklook.unsupported">
        <source>This action is not available in the Quick Look preview.</source>
        <translation>이 작업은 빠른 보기 미리 보기에서 사용할 수 없습니다.</translation>
    </message>
    <message id="archive.unreadable">
        <source>The archive could not be read. It may be damaged or in an unsupported format.</source>
        <translation>압축 파일을 읽을 수 없습니다. 손상되었거나 지원하지 않는 형식일 수 있습니다.</translation>
    </message>
    <message id="archive.invalid_path">
        <source>The archive contains a member whose name is not a safe relative path.</source>
        <translation>압축 파일에 이름이 안전한 상대 경로가 아닌 항목이 있습니다.</translation>
    </message>
    <message id="archive.duplicate">
        <source>The archive lists the same member path more than once.</source>
        <translation>압축 파일에 같은 항목 경로가 두 번 이상 나열되어 있습니다.</translation>
    </message>
    <message id="archive.links">
        <source>The archive contains links or special files, which are not extracted or opened.</source>
        <translation>압축 파일에 링크나 특수 파일이 있으며, 이는 압축을 풀거나 열지 않습니다.</translation>
    </message>
    <message id="archive.unsupported_method">
        <source>This archive uses a format or compression method that cannot be read here.</source>
        <translation>이 압축 파일은 여기서 읽을 수 없는 형식이나 압축 방식을 사용합니다.</translation>
    </message>
    <message id="archive.zstd_unavailable">
        <source>The zstd decompressor needed for this archive is not available.</source>
        <translation>이 압축 파일에 필요한 zstd 압축 해제 프로그램을 사용할 수 없습니다.</translation>
    </message>
    <message id="archive.large">
        <source>This member is too large to preview, or its size is unknown.</source>
        <translation>이 항목은 너무 커서 미리 볼 수 없거나 크기를 알 수 없습니다.</translation>
    </message>
    <message id="archive.conflict">
        <source>An item with the same name already exists in the destination folder.</source>
        <translation>대상 폴더에 같은 이름의 항목이 이미 있습니다.</translation>
    </message>
    <message id="folder.unreadable">
        <source>The folder could not be read.</source>
        <translation>폴더를 읽을 수 없습니다.</translation>
    </message>
    <message id="folder.git_error">
        <source>The version-control status could not be read.</source>
        <translation>버전 관리 상태를 읽을 수 없습니다.</translation>
    </message>
    <message id="folder.directory">
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message id="archive.refused_name">
        <source>Name not allowed</source>
        <translation>허용되지 않는 이름</translation>
    </message>
    <message id="file.link">
        <source>Link</source>
        <translation>링크</translation>
    </message>
    <message id="project.swift">
        <source>Swift</source>
        <translation>Swift</translation>
    </message>
    <message id="project.node">
        <source>Node.js</source>
        <translation>Node.js</translation>
    </message>
    <message id="project.python">
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message id="project.rust">
        <source>Rust</source>
        <translation>Rust</translation>
    </message>
    <message id="project.go">
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message id="project.docker">
        <source>Docker</source>
        <translation>Docker</translation>
    </message>
    <message id="project.make">
        <source>Make</source>
        <translation>Make</translation>
    </message>
    <message id="bundle.invalid_plist">
        <source>The property list could not be read.</source>
        <translation>속성 목록을 읽을 수 없습니다.</translation>
    </message>
    <message id="bundle.invalid_iso">
        <source>The file is not an ISO 9660 image.</source>
        <translation>이 파일은 ISO 9660 이미지가 아닙니다.</translation>
    </message>
    <message id="bundle.invalid_xml">
        <source>The package's metadata is not well-formed XML.</source>
        <translation>패키지의 메타데이터가 올바른 XML이 아닙니다.</translation>
    </message>
    <message id="bundle.no_metadata">
        <source>The package holds no PackageInfo or Distribution file.</source>
        <translation>패키지에 PackageInfo 또는 Distribution 파일이 없습니다.</translation>
    </message>
    <message id="gatekeeper.unavailable">
        <source>Gatekeeper and notarisation cannot be assessed on Linux: Apple's assessment tool and ticket service do not exist here.</source>
        <translation>Linux에서는 Gatekeeper와 공증을 평가할 수 없습니다. Apple의 평가 도구와 티켓 서비스가 여기에는 없습니다.</translation>
    </message>
    <message id="cap.sandbox">
        <source>App Sandbox</source>
        <translation>앱 샌드박스</translation>
    </message>
    <message id="cap.runtime">
        <source>Hardened Runtime</source>
        <translation>강화된 런타임</translation>
    </message>
    <message id="cap.client">
        <source>Outgoing Network Connections</source>
        <translation>발신 네트워크 연결</translation>
    </message>
    <message id="cap.server">
        <source>Incoming Network Connections</source>
        <translation>수신 네트워크 연결</translation>
    </message>
    <message id="cap.camera">
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message id="cap.microphone">
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message id="cap.files">
        <source>File Access</source>
        <translation>파일 접근</translation>
    </message>
    <message id="cap.keychain">
        <source>Keychain Sharing</source>
        <translation>키체인 공유</translation>
    </message>
    <message id="cap.events">
        <source>Apple Events</source>
        <translation>Apple 이벤트</translation>
    </message>
    <message id="cap.location">
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message id="cap.contacts">
        <source>Contacts</source>
        <translation>연락처</translation>
    </message>
    <message id="cap.calendars">
        <source>Calendars</source>
        <translation>캘린더</translation>
    </message>
    <message id="cap.photos">
        <source>Photos Library</source>
        <translation>사진 보관함</translation>
    </message>
    <message id="cap.bluetooth">
        <source>Bluetooth</source>
        <translation>블루투스</translation>
    </message>
    <message id="cap.print">
        <source>Printing</source>
        <translation>인쇄</translation>
    </message>
    <message id="cap.groups">
        <source>App Groups</source>
        <translation>앱 그룹</translation>
    </message>
    <message id="cap.icloud">
        <source>iCloud</source>
        <translation>iCloud</translation>
    </message>
    <message id="signature.unsigned_code">
        <source>Part of the code carries no signature.</source>
        <translation>코드 일부에 서명이 없습니다.</translation>
    </message>
    <message id="signature.page_mismatch">
        <source>A page of the code does not match its signature.</source>
        <translation>코드 페이지가 서명과 일치하지 않습니다.</translation>
    </message>
    <message id="signature.slot_mismatch">
        <source>A signed part of the application does not match its signature.</source>
        <translation>응용 프로그램의 서명된 부분이 서명과 일치하지 않습니다.</translation>
    </message>
    <message id="signature.resource_changed">
        <source>A sealed resource was changed.</source>
        <translation>봉인된 리소스가 변경되었습니다.</translation>
    </message>
    <message id="signature.resource_missing">
        <source>A sealed resource is missing.</source>
        <translation>봉인된 리소스가 없습니다.</translation>
    </message>
    <message id="signature.resource_added">
        <source>A file was added after the resources were sealed.</source>
        <translation>리소스가 봉인된 후 파일이 추가되었습니다.</translation>
    </message>
    <message id="signature.cms_failure">
        <source>The signature does not verify with its certificates.</source>
        <translation>인증서로 서명을 확인할 수 없습니다.</translation>
    </message>
    <message id="signature.malformed">
        <source>The code signature is damaged.</source>
        <translation>코드 서명이 손상되었습니다.</translation>
    </message>
    <message id="bundle.unknown">
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message id="bundle.accepted">
        <source>Accepted</source>
        <translation>승인됨</translation>
    </message>
    <message id="bundle.rejected">
        <source>Rejected</source>
        <translation>거부됨</translation>
    </message>
    <message id="bundle.unconfirmed">
        <source>Unconfirmed</source>
        <translation>확인되지 않음</translation>
    </message>
    <message id="bundle.notarized">
        <source>Notarized</source>
        <translation>공증됨</translation>
    </message>
    <message id="bundle.unnotarized">
        <source>Not notarized</source>
        <translation>공증되지 않음</translation>
    </message>
    <message id="bundle.signed">
        <source>Signed</source>
        <translation>서명됨</translation>
    </message>
    <message id="bundle.adhoc">
        <source>Signed ad hoc</source>
        <translation>임시 서명됨</translation>
    </message>
    <message id="bundle.unsigned">
        <source>Unsigned</source>
        <translation>서명되지 않음</translation>
    </message>
    <message id="bundle.invalid">
        <source>Invalid signature</source>
        <translation>잘못된 서명</translation>
    </message>
    <message id="bundle.arm">
        <source>Apple silicon</source>
        <translation>Apple 실리콘</translation>
    </message>
    <message id="bundle.intel">
        <source>Intel</source>
        <translation>Intel</translation>
    </message>
    <message id="bundle.universal">
        <source>Universal</source>
        <translation>유니버설</translation>
    </message>
</context>
</TS>
