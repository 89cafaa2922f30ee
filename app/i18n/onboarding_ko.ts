<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="onboarding.back">
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message id="onboarding.continue">
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message id="onboarding.defaults.applied">
        <source>Applied</source>
        <translation>적용됨</translation>
    </message>
    <message id="onboarding.defaults.apply">
        <source>Use Brevix</source>
        <translation>Brevix 사용</translation>
    </message>
    <message id="onboarding.defaults.examples">
        <source>For example</source>
        <translation>예시</translation>
    </message>
    <message id="onboarding.defaults.note">
        <source>You can change this any time in Settings.</source>
        <translation>설정에서 언제든지 변경할 수 있습니다.</translation>
    </message>
    <message id="onboarding.defaults.protect">
        <source>Your other applications stay as they are</source>
        <translation>다른 응용 프로그램은 그대로 유지됩니다</translation>
    </message>
    <message id="onboarding.defaults.protect_detail">
        <source>Brevix changes only the recommended file types.</source>
        <translation>Brevix는 권장 파일 형식만 변경합니다.</translation>
    </message>
    <message id="onboarding.defaults.title">
        <source>Open files with Brevix</source>
        <translation>Brevix로 파일 열기</translation>
    </message>
    <message id="onboarding.diagram.detail">
        <source>How a file becomes a preview and an export.</source>
        <translation>파일이 미리 보기와 내보내기 결과가 되는 과정입니다.</translation>
    </message>
    <message id="onboarding.diagram.file">
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message id="onboarding.diagram.parse">
        <source>Parse</source>
        <translation>분석</translation>
    </message>
    <message id="onboarding.diagram.preview">
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message id="onboarding.diagram.title">
        <source>Preview pipeline</source>
        <translation>미리 보기 과정</translation>
    </message>
    <message id="onboarding.finish">
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message id="onboarding.finish_finder">
        <source>Open Thunar</source>
        <translation>Thunar 열기</translation>
    </message>
    <message id="onboarding.later">
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message id="onboarding.leaf.collection">
        <source>HERBARIUM · NO. 12</source>
        <translation>식물 표본관 · 제12호</translation>
    </message>
    <message id="onboarding.leaf.contact">
        <source>ana@cadro.example</source>
        <translation>ana@cadro.example</translation>
    </message>
    <message id="onboarding.leaf.species">
        <source>Ficus lyrata</source>
        <translation>Ficus lyrata</translation>
    </message>
    <message id="onboarding.report.growth">
        <source>Growth ahead of plan</source>
        <translation>계획보다 빠른 성장</translation>
    </message>
    <message id="onboarding.report.label">
        <source>REPORT</source>
        <translation>보고서</translation>
    </message>
    <message id="onboarding.report.orders">
        <source>1,284 orders this quarter</source>
        <translation>이번 분기 주문 1,284건</translation>
    </message>
    <message id="onboarding.report.quarter">
        <source>Q3 2026</source>
        <translation>2026년 3분기</translation>
    </message>
    <message id="onboarding.report.refined">
        <source>Q3 sales soar</source>
        <translation>3분기 매출 급증</translation>
    </message>
    <message id="onboarding.report.title">
        <source>Q3 sales</source>
        <translation>3분기 매출</translation>
    </message>
    <message id="onboarding.sales.east">
        <source>East</source>
        <translation>동부</translation>
    </message>
    <message id="onboarding.sales.growth">
        <source>Growth</source>
        <translation>성장률</translation>
    </message>
    <message id="onboarding.sales.north">
        <source>North</source>
        <translation>북부</translation>
    </message>
    <message id="onboarding.sales.orders">
        <source>Orders</source>
        <translation>주문</translation>
    </message>
    <message id="onboarding.sales.region">
        <source>Region</source>
        <translation>지역</translation>
    </message>
    <message id="onboarding.sales.revenue">
        <source>Revenue</source>
        <translation>매출</translation>
    </message>
    <message id="onboarding.sales.south">
        <source>South</source>
        <translation>남부</translation>
    </message>
    <message id="onboarding.sales.total">
        <source>Total</source>
        <translation>합계</translation>
    </message>
    <message id="onboarding.sales.west">
        <source>West</source>
        <translation>서부</translation>
    </message>
    <message id="onboarding.space.checking">
        <source>Checking that Brevix can read Thunar's file list…</source>
        <translation>Brevix가 Thunar의 파일 목록을 읽을 수 있는지 확인하는 중…</translation>
    </message>
    <message id="onboarding.space.enable_detail">
        <source>Brevix is allowed to see the space bar; switch the preview on.</source>
        <translation>Brevix가 스페이스 바를 감지할 수 있습니다. 미리 보기를 켜십시오.</translation>
    </message>
    <message id="onboarding.space.ready_detail">
        <source>Press Space on a file in Thunar to preview it.</source>
        <translation>Thunar에서 파일을 선택하고 스페이스 바를 누르면 미리 볼 수 있습니다.</translation>
    </message>
    <message id="onboarding.space.subtitle">
        <source>Select a file in Thunar and press Space. Try it here: Space, Up and Down work.</source>
        <translation>Thunar에서 파일을 선택하고 스페이스 바를 누르십시오. 여기서 해 보세요: 스페이스, 위, 아래 키가 동작합니다.</translation>
    </message>
    <message id="onboarding.space.thunar_apply">
        <source>Use List View</source>
        <translation>목록 보기 사용</translation>
    </message>
    <message id="onboarding.space.thunar_hint">
        <source>Thunar shows the space-bar preview best in its list view with full paths in the title.</source>
        <translation>Thunar에서 스페이스 바 미리 보기는 목록 보기에서 제목에 전체 경로를 표시할 때 가장 잘 동작합니다.</translation>
    </message>
    <message id="onboarding.space.title">
        <source>Preview with the space bar</source>
        <translation>스페이스 바로 미리 보기</translation>
    </message>
    <message id="onboarding.welcome.title">
        <source>Welcome to Brevix</source>
        <translation>Brevix에 오신 것을 환영합니다</translation>
    </message>
    <message id="onboarding.welcome.subtitle">
        <source>Look into any file with the space bar, right from Thunar.</source>
        <translation>Thunar에서 바로 스페이스 바로 어떤 파일이든 들여다보십시오.</translation>
    </message>
    <message id="onboarding.start">
        <source>Get Started</source>
        <translation>시작하기</translation>
    </message>
    <message id="onboarding.tools.cutout">
        <source>Cut Out</source>
        <translation>오려 내기</translation>
    </message>
    <message id="onboarding.tools.mermaid">
        <source>Diagram</source>
        <translation>다이어그램</translation>
    </message>
    <message id="onboarding.tools.mosaic">
        <source>Mosaic</source>
        <translation>모자이크</translation>
    </message>
    <message id="onboarding.tools.ocr">
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message id="onboarding.tools.paper">
        <source>Paper</source>
        <translation>종이</translation>
    </message>
    <message id="onboarding.tools.reorder">
        <source>Reorder</source>
        <translation>순서 변경</translation>
    </message>
    <message id="pdf.highlight_short">
        <source>Highlight</source>
        <translation>강조</translation>
    </message>
    <message id="settings.default_apps.count_fmt">
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message id="welcome.space.ready">
        <source>Space-bar preview is on</source>
        <translation>스페이스 바 미리 보기가 켜져 있습니다</translation>
    </message>
</context>
</TS>
