<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="welcome.hero.code">
        <source>Review code</source>
        <translation>코드 검토</translation>
    </message>
    <message id="welcome.hero.image">
        <source>Cut out images</source>
        <translation>이미지 오려 내기</translation>
    </message>
    <message id="welcome.hero.markdown">
        <source>Render Markdown</source>
        <translation>Markdown 렌더링</translation>
    </message>
    <message id="welcome.hero.media">
        <source>Trim media</source>
        <translation>미디어 다듬기</translation>
    </message>
    <message id="welcome.hero.pdf">
        <source>Edit PDFs</source>
        <translation>PDF 편집</translation>
    </message>
    <message id="welcome.hero.table">
        <source>Rearrange tables</source>
        <translation>표 재배열</translation>
    </message>
    <message id="feedback.footer.title">
        <source>Send feedback</source>
        <translation>의견 보내기</translation>
    </message>
    <message id="onboarding.space.enable">
        <source>Turn on space-bar preview</source>
        <translation>스페이스 바 미리 보기 켜기</translation>
    </message>
    <message id="welcome.drop.subtitle">
        <source>Release to preview it here</source>
        <translation>놓으면 여기서 미리 봅니다</translation>
    </message>
    <message id="welcome.drop.title">
        <source>Drop a file to open it</source>
        <translation>파일을 끌어다 놓아 열기</translation>
    </message>
    <message id="welcome.guide.arrows_detail">
        <source>Move to the next or previous file</source>
        <translation>다음 또는 이전 파일로 이동</translation>
    </message>
    <message id="welcome.guide.drop_detail">
        <source>Drop a file here or choose one</source>
        <translation>여기에 파일을 끌어다 놓거나 선택하십시오</translation>
    </message>
    <message id="welcome.guide.drop_key">
        <source>Drop</source>
        <translation>놓기</translation>
    </message>
    <message id="welcome.guide.edit_detail">
        <source>Edit the file in place</source>
        <translation>그 자리에서 파일 편집</translation>
    </message>
    <message id="welcome.guide.ready">
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message id="welcome.guide.space_detail">
        <source>Preview the selected file in Thunar</source>
        <translation>Thunar에서 선택한 파일 미리 보기</translation>
    </message>
    <message id="welcome.guide.title">
        <source>Shortcuts</source>
        <translation>바로 가기 키</translation>
    </message>
    <message id="welcome.open_finder">
        <source>Open the file manager</source>
        <translation>파일 관리자 열기</translation>
    </message>
    <message id="welcome.quickstart.defaults">
        <source>Default app</source>
        <translation>기본 앱</translation>
    </message>
    <message id="welcome.quickstart.defaults_detail">
        <source>Open files with Brevix by default</source>
        <translation>기본적으로 Brevix로 파일 열기</translation>
    </message>
    <message id="welcome.quickstart.setup">
        <source>Set up</source>
        <translation>설정</translation>
    </message>
    <message id="welcome.quickstart.space_detail">
        <source>Press space in Thunar to preview</source>
        <translation>Thunar에서 스페이스 바를 눌러 미리 보기</translation>
    </message>
    <message id="welcome.quickstart.title">
        <source>Quick start</source>
        <translation>빠른 시작</translation>
    </message>
    <message id="welcome.ready.subtitle">
        <source>Select a file in Thunar and press the space bar.</source>
        <translation>Thunar에서 파일을 선택하고 스페이스 바를 누르십시오.</translation>
    </message>
    <message id="welcome.recent.clear">
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message id="welcome.recent.open">
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message id="welcome.recent.remove">
        <source>Remove from Recents</source>
        <translation>최근 항목에서 제거</translation>
    </message>
    <message id="welcome.recent.title">
        <source>RECENT FILES</source>
        <translation>최근 파일</translation>
    </message>
    <message id="welcome.setup.active_count_fmt">
        <source>Opens %1 kinds of files</source>
        <translation>파일 %1종류를 엽니다</translation>
    </message>
    <message id="welcome.setup.allow">
        <source>Allow</source>
        <translation>허용</translation>
    </message>
    <message id="welcome.setup.checking">
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message id="welcome.setup.enable">
        <source>Turn on</source>
        <translation>켜기</translation>
    </message>
    <message id="welcome.setup.enabled">
        <source>On</source>
        <translation>켜짐</translation>
    </message>
    <message id="welcome.setup.progress_fmt">
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message id="welcome.unready.subtitle">
        <source>Turn on the space-bar preview to look into files from Thunar.</source>
        <translation>스페이스 바 미리 보기를 켜면 Thunar에서 파일 내용을 볼 수 있습니다.</translation>
    </message>
</context>
</TS>
