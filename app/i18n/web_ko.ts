<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="html.desktop">
        <source>Desktop</source>
        <translation>데스크톱</translation>
    </message>
    <message id="html.tablet">
        <source>Tablet</source>
        <translation>태블릿</translation>
    </message>
    <message id="html.mobile">
        <source>Mobile</source>
        <translation>모바일</translation>
    </message>
    <message id="html.link_blocked">
        <source>This link leads outside the page's folder and was not opened.</source>
        <translation>이 링크는 페이지 폴더 바깥을 가리키므로 열지 않았습니다.</translation>
    </message>
    <message id="html.link_failed">
        <source>The link could not be opened.</source>
        <translation>링크를 열 수 없습니다.</translation>
    </message>
    <message id="html.link_confirm.title">
        <source>Open this web address?</source>
        <translation>이 웹 주소를 여시겠습니까?</translation>
    </message>
    <message id="html.link_confirm.message">
        <source>The page changed where this link leads. It will open in your browser.</source>
        <translation>페이지가 이 링크의 대상을 변경했습니다. 브라우저에서 열립니다.</translation>
    </message>
    <message id="html.load_failed">
        <source>The page could not be shown.</source>
        <translation>페이지를 표시할 수 없습니다.</translation>
    </message>
    <message id="html.render_terminated">
        <source>The page stopped working. Reload it to show it again.</source>
        <translation>페이지가 작동을 멈췄습니다. 다시 표시하려면 다시 불러오십시오.</translation>
    </message>
    <message id="html.page_unresponsive">
        <source>The page is not responding.</source>
        <translation>페이지가 응답하지 않습니다.</translation>
    </message>
    <message id="html.script_failed">
        <source>The page's scroll position could not be restored.</source>
        <translation>페이지의 스크롤 위치를 복원할 수 없습니다.</translation>
    </message>
    <message id="web.rules_invalid">
        <source>The page's safety rules could not be set up, so it was not shown.</source>
        <translation>페이지의 보안 규칙을 설정할 수 없어 표시하지 않았습니다.</translation>
    </message>
</context>
</TS>
