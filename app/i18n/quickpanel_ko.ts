<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_intercept.needs_permission">
        <source>Needs setup</source>
        <translation>설정 필요</translation>
    </message>
    <message id="settings.space_intercept.checking">
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message id="settings.space_intercept.active">
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message id="settings.space_intercept.off">
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message id="permission.pane.accessibility">
        <source>Accessibility</source>
        <translation>접근성</translation>
    </message>
    <message id="permission.guide.header_title_fmt">
        <source>Set up %1</source>
        <translation>%1 설정</translation>
    </message>
    <message id="permission.guide.step1_fmt">
        <source>Open %1 in your desktop's settings and turn assistive technologies on.</source>
        <translation>데스크톱 설정에서 %1을(를) 열고 보조 기술을 켜십시오.</translation>
    </message>
    <message id="permission.guide.step2">
        <source>Open folders in Thunar's list view, with the full path in the title.</source>
        <translation>Thunar의 목록 보기에서 폴더를 열고 제목에 전체 경로를 표시하십시오.</translation>
    </message>
    <message id="permission.guide.check.x11">
        <source>An X11 session (Wayland is not supported)</source>
        <translation>X11 세션 (Wayland는 지원하지 않음)</translation>
    </message>
    <message id="permission.guide.check.bus">
        <source>The accessibility bus is on</source>
        <translation>접근성 버스가 켜져 있음</translation>
    </message>
    <message id="permission.guide.check.bus_action">
        <source>Turn on</source>
        <translation>켜기</translation>
    </message>
    <message id="permission.guide.check.thunar">
        <source>Thunar opens folders in the list view, with the full path in the title</source>
        <translation>Thunar가 폴더를 목록 보기로 열고 제목에 전체 경로를 표시함</translation>
    </message>
    <message id="permission.guide.check.thunar_action">
        <source>Set up Thunar</source>
        <translation>Thunar 설정</translation>
    </message>
    <message id="permission.guide.check.thunar_failed">
        <source>Thunar's settings could not be changed (is xfconf-query installed?).</source>
        <translation>Thunar 설정을 변경할 수 없습니다 (xfconf-query가 설치되어 있습니까?).</translation>
    </message>
    <message id="permission.guide.check.thunar_restore_failed">
        <source>The list view stays set, but the full path could not be set.</source>
        <translation>목록 보기는 설정되었지만 전체 경로는 설정할 수 없습니다.</translation>
    </message>
    <message id="permission.guide.reopen">
        <source>Open settings again</source>
        <translation>설정 다시 열기</translation>
    </message>
    <message id="permission.guide.got_it">
        <source>Got it</source>
        <translation>알겠습니다</translation>
    </message>
    <message id="permission.guide.granted_title">
        <source>All set</source>
        <translation>설정 완료</translation>
    </message>
    <message id="permission.guide.granted_subtitle">
        <source>The space bar now previews files in Thunar.</source>
        <translation>이제 Thunar에서 스페이스 바로 파일을 미리 볼 수 있습니다.</translation>
    </message>
    <message id="permission.files.guide.header">
        <source>Allow access to the folder</source>
        <translation>폴더 접근 허용</translation>
    </message>
    <message id="permission.files.guide.refused">
        <source>Brevix was refused permission to read this folder.</source>
        <translation>Brevix가 이 폴더를 읽을 권한을 거부당했습니다.</translation>
    </message>
    <message id="permission.files.guide.sample_folder">
        <source>Documents</source>
        <translation>문서</translation>
    </message>
    <message id="permission.files.guide.step1">
        <source>Open the folder's permissions in the file manager.</source>
        <translation>파일 관리자에서 폴더의 권한을 여십시오.</translation>
    </message>
    <message id="permission.files.guide.step2_fmt">
        <source>Give your user read access to “%1”.</source>
        <translation>사용자에게 “%1”에 대한 읽기 권한을 부여하십시오.</translation>
    </message>
    <message id="permission.files.guide.step2_generic">
        <source>Give your user read access to the folder.</source>
        <translation>사용자에게 폴더에 대한 읽기 권한을 부여하십시오.</translation>
    </message>
    <message id="permission.files.guide.granted_title">
        <source>Access granted</source>
        <translation>접근 허용됨</translation>
    </message>
    <message id="permission.files.guide.granted_subtitle">
        <source>Brevix can read the file now.</source>
        <translation>이제 Brevix가 파일을 읽을 수 있습니다.</translation>
    </message>
</context>
</TS>
