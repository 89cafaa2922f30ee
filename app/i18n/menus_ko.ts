<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.up_to_date.title">
        <source>You're up to date!</source>
        <translation>최신 버전입니다!</translation>
    </message>
    <message id="update.up_to_date.message_fmt">
        <source>Brevix %1 is currently the newest version available.</source>
        <translation>Brevix %1은(는) 현재 사용할 수 있는 최신 버전입니다.</translation>
    </message>
    <message id="update.move_apps.title">
        <source>Brevix can't update itself here</source>
        <translation>Brevix를 이 위치에서 업데이트할 수 없습니다</translation>
    </message>
    <message id="update.move_apps.message">
        <source>Brevix is installed in a folder you cannot write to, such as a system package. Update it with the package manager that installed it, or install a copy in a folder you own.</source>
        <translation>Brevix가 시스템 패키지처럼 쓰기 권한이 없는 폴더에 설치되어 있습니다. 설치에 사용한 패키지 관리자로 업데이트하거나, 본인 소유의 폴더에 사본을 설치하십시오.</translation>
    </message>
    <message id="update.move_apps.open_folder">
        <source>Open Installation Folder</source>
        <translation>설치 폴더 열기</translation>
    </message>
    <message id="action.settings">
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message id="menu.onboarding">
        <source>Welcome Tour…</source>
        <translation>환영 둘러보기…</translation>
    </message>
    <message id="update.menu.check">
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message id="feedback.menu.title">
        <source>Send Feedback…</source>
        <translation>의견 보내기…</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Brevix</source>
        <translation>Brevix 끝내기</translation>
    </message>
    <message id="menu.file">
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message id="menu.edit">
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message id="action.open_file">
        <source>Open…</source>
        <translation>열기…</translation>
    </message>
    <message id="action.save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="action.save_as">
        <source>Save As…</source>
        <translation>다른 이름으로 저장…</translation>
    </message>
    <message id="action.reveal_in_finder">
        <source>Show in Files</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message id="menu.close_window">
        <source>Close Window</source>
        <translation>창 닫기</translation>
    </message>
    <message id="edit.undo">
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message id="edit.redo">
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message id="edit.cut">
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message id="edit.copy">
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message id="edit.paste">
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message id="edit.select_all">
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message id="update.menu.move_apps">
        <source>Update Brevix…</source>
        <translation>Brevix 업데이트…</translation>
    </message>
    <message id="update.menu.retry_fmt">
        <source>Retry Update to %1</source>
        <translation>%1(으)로 업데이트 다시 시도</translation>
    </message>
    <message id="update.menu.install_fmt">
        <source>Install Update %1</source>
        <translation>업데이트 %1 설치</translation>
    </message>
    <message id="menu.recent_files">
        <source>Recent Files</source>
        <translation>최근 파일</translation>
    </message>
    <message id="action.cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="update.progress.title">
        <source>Software Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message id="update.progress.checking">
        <source>Checking for updates…</source>
        <translation>업데이트 확인 중…</translation>
    </message>
    <message id="update.progress.downloading">
        <source>Downloading the update…</source>
        <translation>업데이트 다운로드 중…</translation>
    </message>
    <message id="update.progress.extracting">
        <source>Checking and unpacking the update…</source>
        <translation>업데이트 확인 및 압축 해제 중…</translation>
    </message>
    <message id="update.progress.installing">
        <source>Installing the update…</source>
        <translation>업데이트 설치 중…</translation>
    </message>
    <message id="update.progress.failed">
        <source>The update failed.</source>
        <translation>업데이트에 실패했습니다.</translation>
    </message>
</context>
</TS>
