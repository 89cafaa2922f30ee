<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_glim.title">
        <source>Space Bar</source>
        <translation>스페이스 바</translation>
    </message>
    <message id="settings.default_apps.title">
        <source>Default Apps</source>
        <translation>기본 앱</translation>
    </message>
    <message id="settings.general.title">
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message id="settings.default_apps.active_badge_fmt">
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message id="settings.version_fmt">
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message id="settings.default_apps.active_subtitle_fmt">
        <source>Brevix opens %1 of these groups with a double-click in Thunar.</source>
        <translation>Thunar에서 두 번 클릭하면 이 그룹 중 %1개를 Brevix로 엽니다.</translation>
    </message>
    <message id="settings.default_apps.subtitle_empty">
        <source>Choose which files a double-click in Thunar opens in Brevix.</source>
        <translation>Thunar에서 두 번 클릭할 때 Brevix로 열 파일을 선택하십시오.</translation>
    </message>
    <message id="settings.set_recommended_default">
        <source>Set Recommended</source>
        <translation>권장 설정 적용</translation>
    </message>
    <message id="settings.default_apps.recommended_title">
        <source>Recommended</source>
        <translation>권장</translation>
    </message>
    <message id="settings.default_apps.optional_title">
        <source>Optional</source>
        <translation>선택 사항</translation>
    </message>
    <message id="settings.default_apps.optional_subtitle">
        <source>These kinds usually have an application of their own. Make Brevix their default only if you prefer it.</source>
        <translation>이 종류의 파일은 보통 전용 응용 프로그램이 있습니다. Brevix를 더 선호할 때만 기본값으로 지정하십시오.</translation>
    </message>
    <message id="settings.is_default">
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message id="settings.set_default">
        <source>Set as Default</source>
        <translation>기본값으로 설정</translation>
    </message>
    <message id="settings.current_app_fmt">
        <source>Opens with %1</source>
        <translation>%1(으)로 열기</translation>
    </message>
    <message id="settings.extensions.more_fmt">
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message id="settings.extensions.unclaimed_fmt">
        <source>Not claimed on this system: %1. The MIME database gives these extensions to other kinds of file, so they keep their own application.</source>
        <translation>이 시스템에서 할당되지 않음: %1. MIME 데이터베이스가 이 확장자를 다른 파일 종류에 할당하므로 해당 응용 프로그램이 유지됩니다.</translation>
    </message>
    <message id="settings.applying">
        <source>Applying…</source>
        <translation>적용 중…</translation>
    </message>
    <message id="settings.applied_success">
        <source>Default applications updated</source>
        <translation>기본 응용 프로그램을 업데이트했습니다</translation>
    </message>
    <message id="settings.apply_incomplete">
        <source>Some groups still open with another application.</source>
        <translation>일부 그룹은 여전히 다른 응용 프로그램으로 열립니다.</translation>
    </message>
    <message id="settings.space_intercept.subtitle">
        <source>Press the space bar in Thunar to preview the selected file.</source>
        <translation>Thunar에서 스페이스 바를 눌러 선택한 파일을 미리 봅니다.</translation>
    </message>
    <message id="settings.space_glim.section_title">
        <source>Space-Bar Preview</source>
        <translation>스페이스 바 미리 보기</translation>
    </message>
    <message id="settings.shortcut.space">
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message id="settings.shortcut.toggle">
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message id="settings.shortcut.up">
        <source>↑</source>
        <translation>↑</translation>
    </message>
    <message id="settings.shortcut.down">
        <source>↓</source>
        <translation>↓</translation>
    </message>
    <message id="settings.shortcut.navigate">
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message id="settings.shortcut.command">
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message id="settings.shortcut.e">
        <source>E</source>
        <translation>E</translation>
    </message>
    <message id="settings.shortcut.edit">
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message id="settings.shortcut.escape">
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message id="settings.space_intercept.permission_hint_fmt">
        <source>Brevix needs %1 to see the space bar in Thunar.</source>
        <translation>Thunar에서 스페이스 바를 감지하려면 Brevix에 %1이(가) 필요합니다.</translation>
    </message>
    <message id="settings.space_intercept.finding.accessibility_off">
        <source>Accessibility is off, so Brevix cannot see the space bar in Thunar.</source>
        <translation>접근성이 꺼져 있어 Brevix가 Thunar에서 스페이스 바를 감지할 수 없습니다.</translation>
    </message>
    <message id="settings.space_intercept.finding.turn_on">
        <source>Turn On</source>
        <translation>켜기</translation>
    </message>
    <message id="settings.space_intercept.finding.icon_view">
        <source>Thunar shows icons: use its list view.</source>
        <translation>Thunar가 아이콘으로 표시하고 있습니다. 목록 보기를 사용하십시오.</translation>
    </message>
    <message id="settings.space_intercept.finding.use_list_view">
        <source>Use List View</source>
        <translation>목록 보기 사용</translation>
    </message>
    <message id="settings.space_intercept.finding.not_found">
        <source>Open Thunar, so that Brevix can find it.</source>
        <translation>Brevix가 Thunar를 찾을 수 있도록 Thunar를 여십시오.</translation>
    </message>
    <message id="settings.space_intercept.finding.open_thunar">
        <source>Open Thunar</source>
        <translation>Thunar 열기</translation>
    </message>
    <message id="settings.space_intercept.grant">
        <source>Set Up</source>
        <translation>설정</translation>
    </message>
    <message id="settings.space_intercept.tap_inactive">
        <source>The space bar is not being watched right now.</source>
        <translation>지금은 스페이스 바를 감시하고 있지 않습니다.</translation>
    </message>
    <message id="settings.space_intercept.restart_tap">
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message id="settings.thunar.title">
        <source>Thunar</source>
        <translation>Thunar</translation>
    </message>
    <message id="settings.thunar.subtitle">
        <source>The space bar reads the selected file from Thunar's list view and the folder from the full path in its window title. Open Thunar windows take the title at their next folder change.</source>
        <translation>스페이스 바는 Thunar의 목록 보기에서 선택한 파일을, 창 제목의 전체 경로에서 폴더를 읽습니다. 열려 있는 Thunar 창은 다음에 폴더를 이동할 때 제목이 적용됩니다.</translation>
    </message>
    <message id="settings.thunar.apply">
        <source>Set Up Thunar</source>
        <translation>Thunar 설정</translation>
    </message>
    <message id="settings.thunar.done">
        <source>Set up</source>
        <translation>설정됨</translation>
    </message>
    <message id="settings.thunar.missing">
        <source>Thunar's settings cannot be read: xfconf-query is not installed.</source>
        <translation>Thunar 설정을 읽을 수 없습니다: xfconf-query가 설치되어 있지 않습니다.</translation>
    </message>
    <message id="settings.general.appearance">
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message id="settings.general.behavior">
        <source>Behaviour</source>
        <translation>동작</translation>
    </message>
    <message id="settings.general.updates">
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message id="settings.appearance.title">
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message id="settings.appearance.subtitle">
        <source>Follow the desktop, or keep Brevix light or dark.</source>
        <translation>데스크톱을 따르거나 Brevix를 항상 밝게 또는 어둡게 유지합니다.</translation>
    </message>
    <message id="settings.language.title">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="settings.language.subtitle">
        <source>The language of menus and settings.</source>
        <translation>메뉴와 설정에 사용하는 언어입니다.</translation>
    </message>
    <message id="settings.language.relaunch_hint">
        <source>The new language takes effect when Brevix starts again.</source>
        <translation>새 언어는 Brevix를 다시 시작하면 적용됩니다.</translation>
    </message>
    <message id="settings.language.relaunch_action">
        <source>Relaunch</source>
        <translation>다시 시작</translation>
    </message>
    <message id="settings.error.not_saved_fmt">
        <source>Settings could not be saved to %1. Changes last only until Brevix quits.</source>
        <translation>설정을 %1에 저장할 수 없습니다. 변경 사항은 Brevix를 끝낼 때까지만 유지됩니다.</translation>
    </message>
    <message id="settings.notice.set_aside_fmt">
        <source>The settings file could not be read whole; it is kept as %1, and what could be read goes on.</source>
        <translation>설정 파일을 모두 읽을 수 없습니다. 파일은 %1(으)로 보관되며, 읽은 내용은 계속 사용됩니다.</translation>
    </message>
    <message id="settings.launch_at_login.title">
        <source>Open at Login</source>
        <translation>로그인 시 열기</translation>
    </message>
    <message id="settings.launch_at_login.subtitle">
        <source>Start Brevix when you log in, so the space bar works in Thunar at once.</source>
        <translation>로그인할 때 Brevix를 시작하여 Thunar에서 스페이스 바를 바로 사용할 수 있게 합니다.</translation>
    </message>
    <message id="settings.launch_at_login.approval_hint">
        <source>Your desktop must allow Brevix to start at login.</source>
        <translation>데스크톱에서 로그인 시 Brevix 시작을 허용해야 합니다.</translation>
    </message>
    <message id="settings.launch_at_login.open_login_items">
        <source>Show Entry</source>
        <translation>항목 보기</translation>
    </message>
    <message id="settings.updates.current_version_fmt">
        <source>Brevix %1</source>
        <translation>Brevix %1</translation>
    </message>
    <message id="settings.updates.status.up_to_date_fmt">
        <source>Up to date · checked at %1</source>
        <translation>최신 상태 · %1에 확인함</translation>
    </message>
    <message id="settings.updates.status.available_fmt">
        <source>Version %1 is available.</source>
        <translation>버전 %1을(를) 사용할 수 있습니다.</translation>
    </message>
    <message id="settings.updates.status.ready_fmt">
        <source>Version %1 is ready to install.</source>
        <translation>버전 %1을(를) 설치할 준비가 되었습니다.</translation>
    </message>
    <message id="settings.updates.status.installing_fmt">
        <source>Installing version %1…</source>
        <translation>버전 %1 설치 중…</translation>
    </message>
    <message id="settings.updates.status.idle">
        <source>Not checked yet.</source>
        <translation>아직 확인하지 않았습니다.</translation>
    </message>
    <message id="settings.updates.status.checking">
        <source>Checking for updates…</source>
        <translation>업데이트 확인 중…</translation>
    </message>
    <message id="settings.updates.action.check">
        <source>Check Now</source>
        <translation>지금 확인</translation>
    </message>
    <message id="settings.updates.action.checking">
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message id="settings.updates.action.install_fmt">
        <source>Install %1</source>
        <translation>%1 설치</translation>
    </message>
    <message id="settings.updates.auto_check.title">
        <source>Check Automatically</source>
        <translation>자동으로 확인</translation>
    </message>
    <message id="settings.updates.auto_check.subtitle">
        <source>Look for a new version in the background, at most every fifteen minutes.</source>
        <translation>백그라운드에서 새 버전을 확인합니다(최대 15분마다).</translation>
    </message>
    <message id="update.move_apps.short">
        <source>Move Brevix to its installation folder to update it.</source>
        <translation>업데이트하려면 Brevix를 설치 폴더로 옮기십시오.</translation>
    </message>
    <message id="settings.general.reading">
        <source>Reading</source>
        <translation>읽기</translation>
    </message>
    <message id="settings.general.support">
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message id="settings.hide_dock.title">
        <source>Hide from the Taskbar</source>
        <translation>작업 표시줄에서 숨기기</translation>
    </message>
    <message id="settings.hide_dock.subtitle">
        <source>Brevix keeps running in the status area without a taskbar entry.</source>
        <translation>Brevix가 작업 표시줄 항목 없이 상태 영역에서 계속 실행됩니다.</translation>
    </message>
    <message id="settings.reading.swiss">
        <source>Swiss</source>
        <translation>스위스</translation>
    </message>
    <message id="settings.reading.green">
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message id="settings.reading.decrease">
        <source>Smaller text</source>
        <translation>텍스트 작게</translation>
    </message>
    <message id="settings.reading.increase">
        <source>Larger text</source>
        <translation>텍스트 크게</translation>
    </message>
    <message id="feedback.settings.title">
        <source>Send Feedback</source>
        <translation>의견 보내기</translation>
    </message>
    <message id="feedback.settings.subtitle_fmt">
        <source>Write to %1 with ideas or problems.</source>
        <translation>아이디어나 문제가 있으면 %1(으)로 알려 주십시오.</translation>
    </message>
    <message id="feedback.action.send">
        <source>Write</source>
        <translation>작성</translation>
    </message>
    <message id="settings.website.title">
        <source>Web Site</source>
        <translation>웹 사이트</translation>
    </message>
    <message id="settings.website.open">
        <source>Visit</source>
        <translation>방문</translation>
    </message>
</context>
</TS>
