<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.compressed">
        <source>Compressed</source>
        <translation>압축됨</translation>
    </message>
    <message id="archive.compression">
        <source>Compression</source>
        <translation>압축</translation>
    </message>
    <message id="archive.copy_path">
        <source>Copy Path</source>
        <translation>경로 복사</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded</source>
        <translation>압축 해제됨</translation>
    </message>
    <message id="archive.extract">
        <source>Extract</source>
        <translation>압축 풀기</translation>
    </message>
    <message id="archive.extracted">
        <source>Extracted</source>
        <translation>압축 풀림</translation>
    </message>
    <message id="archive.not_previewable">
        <source>This item can't be previewed.</source>
        <translation>이 항목은 미리 볼 수 없습니다.</translation>
    </message>
    <message id="archive.selected">
        <source>Extract Item…</source>
        <translation>항목 압축 풀기…</translation>
    </message>
    <message id="file.partial">
        <source>Partial</source>
        <translation>일부</translation>
    </message>
    <message id="file.preview">
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message id="folder.changes">
        <source>%1 changes</source>
        <translation>변경 %1개</translation>
    </message>
    <message id="folder.clean">
        <source>Clean</source>
        <translation>변경 없음</translation>
    </message>
    <message id="folder.one_change">
        <source>1 change</source>
        <translation>변경 1개</translation>
    </message>
    <message id="folder.one_item">
        <source>1 item, %1</source>
        <translation>항목 1개, %1</translation>
    </message>
    <message id="folder.subtitle">
        <source>%1 items, %2</source>
        <translation>항목 %1개, %2</translation>
    </message>
    <message id="folder.size_more_than">
        <source>More than %1</source>
        <translation>%1 이상</translation>
    </message>
    <message id="folder.partial_help">
        <source>The folder holds more entries than were counted, or some could not be read.</source>
        <translation>이 폴더에는 센 것보다 많은 항목이 있거나, 일부 항목을 읽을 수 없습니다.</translation>
    </message>
    <message id="folder.up">
        <source>Enclosing Folder</source>
        <translation>상위 폴더</translation>
    </message>
    <message id="folder.open_readme">
        <source>Open README</source>
        <translation>README 열기</translation>
    </message>
    <message id="folder.drill">
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message id="folder.terminal">
        <source>Open in Terminal</source>
        <translation>터미널에서 열기</translation>
    </message>
    <message id="folder.no_terminal">
        <source>No terminal application is installed.</source>
        <translation>터미널 프로그램이 설치되어 있지 않습니다.</translation>
    </message>
    <message id="folder.code">
        <source>Code</source>
        <translation>코드</translation>
    </message>
    <message id="folder.images">
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message id="folder.media">
        <source>Media</source>
        <translation>미디어</translation>
    </message>
    <message id="folder.archives">
        <source>Archives</source>
        <translation>압축 파일</translation>
    </message>
    <message id="folder.other">
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message id="file.expand">
        <source>Expand</source>
        <translation>펼치기</translation>
    </message>
    <message id="font.installed">
        <source>Font installed</source>
        <translation>글꼴을 설치했습니다</translation>
    </message>
    <message id="font.temporary">
        <source>This font is a temporary copy from an archive. Extract it first, then install it.</source>
        <translation>이 글꼴은 압축 파일에서 가져온 임시 사본입니다. 먼저 압축을 푼 다음 설치하십시오.</translation>
    </message>
    <message id="font.install_failed">
        <source>The font could not be installed.</source>
        <translation>글꼴을 설치할 수 없습니다.</translation>
    </message>
    <message id="font.install_exists">
        <source>A font of this name is already installed in your font folder.</source>
        <translation>같은 이름의 글꼴이 이미 글꼴 폴더에 설치되어 있습니다.</translation>
    </message>
    <message id="font.no_book">
        <source>No font viewer is set up for this kind of file.</source>
        <translation>이 종류의 파일에 대한 글꼴 뷰어가 설정되어 있지 않습니다.</translation>
    </message>
    <message id="font.book_failed">
        <source>The font viewer could not be started.</source>
        <translation>글꼴 뷰어를 시작할 수 없습니다.</translation>
    </message>
    <message id="bundle.read_only">
        <source>Read Only</source>
        <translation>읽기 전용</translation>
    </message>
    <message id="bundle.unmounted">
        <source>Not Mounted</source>
        <translation>마운트되지 않음</translation>
    </message>
    <message id="bundle.not_installed">
        <source>Not Installed</source>
        <translation>설치되지 않음</translation>
    </message>
    <message id="bundle.application">
        <source>Application</source>
        <translation>응용 프로그램</translation>
    </message>
    <message id="bundle.build">
        <source>Build</source>
        <translation>빌드</translation>
    </message>
    <message id="bundle.minimum">
        <source>Minimum System</source>
        <translation>최소 시스템</translation>
    </message>
    <message id="bundle.arch">
        <source>Architecture</source>
        <translation>아키텍처</translation>
    </message>
    <message id="bundle.signing">
        <source>Signature</source>
        <translation>서명</translation>
    </message>
    <message id="bundle.team">
        <source>Team</source>
        <translation>팀</translation>
    </message>
    <message id="bundle.authorities">
        <source>Authorities</source>
        <translation>인증 기관</translation>
    </message>
    <message id="bundle.gatekeeper">
        <source>Gatekeeper</source>
        <translation>Gatekeeper</translation>
    </message>
    <message id="bundle.notarization">
        <source>Notarization</source>
        <translation>공증</translation>
    </message>
    <message id="bundle.report">
        <source>Report</source>
        <translation>보고서</translation>
    </message>
    <message id="bundle.assessing">
        <source>Assessing…</source>
        <translation>평가 중…</translation>
    </message>
    <message id="bundle.capabilities">
        <source>Capabilities</source>
        <translation>기능</translation>
    </message>
    <message id="bundle.no_capabilities">
        <source>No capabilities declared</source>
        <translation>선언된 기능 없음</translation>
    </message>
    <message id="bundle.entitlements">
        <source>Entitlements</source>
        <translation>권한</translation>
    </message>
    <message id="bundle.embedded">
        <source>Embedded Bundles</source>
        <translation>포함된 번들</translation>
    </message>
    <message id="bundle.none">
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message id="bundle.frameworks">
        <source>Frameworks</source>
        <translation>프레임워크</translation>
    </message>
    <message id="bundle.plugins">
        <source>Plug-ins</source>
        <translation>플러그인</translation>
    </message>
    <message id="bundle.services">
        <source>Services</source>
        <translation>서비스</translation>
    </message>
    <message id="bundle.login">
        <source>Login Items</source>
        <translation>로그인 항목</translation>
    </message>
    <message id="bundle.disk">
        <source>Disk Image</source>
        <translation>디스크 이미지</translation>
    </message>
    <message id="bundle.total">
        <source>Contents Size</source>
        <translation>내용 크기</translation>
    </message>
    <message id="bundle.encrypted">
        <source>Encrypted</source>
        <translation>암호화됨</translation>
    </message>
    <message id="bundle.checksum">
        <source>Checksum</source>
        <translation>체크섬</translation>
    </message>
    <message id="bundle.partitions">
        <source>Partitions</source>
        <translation>파티션</translation>
    </message>
    <message id="bundle.yes">
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message id="bundle.no">
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message id="bundle.sha256">
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message id="bundle.copy_hash">
        <source>Copy Digest</source>
        <translation>다이제스트 복사</translation>
    </message>
    <message id="bundle.installer">
        <source>Packages</source>
        <translation>패키지</translation>
    </message>
    <message id="bundle.package_id">
        <source>Identifier</source>
        <translation>식별자</translation>
    </message>
    <message id="bundle.location">
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message id="bundle.installed_size">
        <source>Installed Size</source>
        <translation>설치 크기</translation>
    </message>
    <message id="bundle.payload">
        <source>Payload</source>
        <translation>페이로드</translation>
    </message>
    <message id="bundle.one_entry">
        <source>1 entry</source>
        <translation>항목 1개</translation>
    </message>
    <message id="bundle.entries">
        <source>%1 entries</source>
        <translation>항목 %1개</translation>
    </message>
</context>
</TS>
