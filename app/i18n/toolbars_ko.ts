<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.open_with">
        <source>Open With</source>
        <translation>다른 프로그램으로 열기</translation>
    </message>
    <message id="action.open_with_app">
        <source>Open with %1</source>
        <translation>%1(으)로 열기</translation>
    </message>
    <message id="action.share">
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message id="archive.all">
        <source>Extract All</source>
        <translation>모두 압축 풀기</translation>
    </message>
    <message id="bundle.cancel_hash">
        <source>Stop Checksum</source>
        <translation>체크섬 중지</translation>
    </message>
    <message id="bundle.hash">
        <source>Checksum</source>
        <translation>체크섬</translation>
    </message>
    <message id="editor.source">
        <source>Source</source>
        <translation>소스</translation>
    </message>
    <message id="env.add">
        <source>Add Entry</source>
        <translation>항목 추가</translation>
    </message>
    <message id="env.hide">
        <source>Hide Values</source>
        <translation>값 숨기기</translation>
    </message>
    <message id="env.show">
        <source>Show Values</source>
        <translation>값 표시</translation>
    </message>
    <message id="file.no_apps">
        <source>No Applications</source>
        <translation>응용 프로그램 없음</translation>
    </message>
    <message id="find.filter">
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message id="find.next">
        <source>Next Match</source>
        <translation>다음 일치 항목</translation>
    </message>
    <message id="find.previous">
        <source>Previous Match</source>
        <translation>이전 일치 항목</translation>
    </message>
    <message id="find.search">
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message id="folder.grid_mode">
        <source>Grid</source>
        <translation>격자</translation>
    </message>
    <message id="folder.list_mode">
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message id="folder.readme">
        <source>Read Me</source>
        <translation>읽어보기</translation>
    </message>
    <message id="font.book">
        <source>Open in Font Manager</source>
        <translation>글꼴 관리자에서 열기</translation>
    </message>
    <message id="font.install">
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message id="log.follow">
        <source>Follow End of Log</source>
        <translation>로그 끝 따라가기</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading Appearance</source>
        <translation>읽기 모양</translation>
    </message>
    <message id="pdf.appearance">
        <source>Reading Tint</source>
        <translation>읽기 색조</translation>
    </message>
    <message id="pdf.paper.green">
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message id="pdf.paper.night">
        <source>Night</source>
        <translation>야간</translation>
    </message>
    <message id="pdf.paper.sepia">
        <source>Sepia</source>
        <translation>세피아</translation>
    </message>
    <message id="pdf.paper.swiss">
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message id="pdf.sidebar">
        <source>Sidebar</source>
        <translation>사이드바</translation>
    </message>
    <message id="pdf.translate">
        <source>Translate</source>
        <translation>번역</translation>
    </message>
    <message id="presentation.next">
        <source>Next Slide</source>
        <translation>다음 슬라이드</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous Slide</source>
        <translation>이전 슬라이드</translation>
    </message>
    <message id="presentation.thumbnails">
        <source>Slide Thumbnails</source>
        <translation>슬라이드 미리 보기</translation>
    </message>
    <message id="rich.copy">
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message id="rich.copy_rich_text">
        <source>Copy Rich Text</source>
        <translation>서식 있는 텍스트 복사</translation>
    </message>
    <message id="rich.copy_text">
        <source>Copy Text</source>
        <translation>텍스트 복사</translation>
    </message>
    <message id="rich.export">
        <source>Export PDF</source>
        <translation>PDF 내보내기</translation>
    </message>
    <message id="share.copy_file">
        <source>Copy File</source>
        <translation>파일 복사</translation>
    </message>
    <message id="share.copy_path">
        <source>Copy Path</source>
        <translation>경로 복사</translation>
    </message>
    <message id="share.email">
        <source>Send by E-mail</source>
        <translation>이메일로 보내기</translation>
    </message>
    <message id="sheet.export">
        <source>Export Sheet</source>
        <translation>시트 내보내기</translation>
    </message>
    <message id="structure.copy_formatted">
        <source>Copy Formatted JSON</source>
        <translation>정렬된 JSON 복사</translation>
    </message>
    <message id="structure.format">
        <source>Format</source>
        <translation>정렬</translation>
    </message>
    <message id="structure.minify">
        <source>Minify</source>
        <translation>축소</translation>
    </message>
    <message id="structure.raw">
        <source>Raw</source>
        <translation>원본</translation>
    </message>
    <message id="structure.tree">
        <source>Tree</source>
        <translation>트리</translation>
    </message>
    <message id="table.add_row">
        <source>Add Row</source>
        <translation>행 추가</translation>
    </message>
    <message id="table.copy_json">
        <source>Copy as JSON</source>
        <translation>JSON으로 복사</translation>
    </message>
    <message id="table.copy_markdown">
        <source>Copy as Markdown</source>
        <translation>Markdown으로 복사</translation>
    </message>
    <message id="table.delete_row">
        <source>Delete Rows</source>
        <translation>행 삭제</translation>
    </message>
    <message id="table.json">
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message id="table.markdown">
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message id="zoom.fit">
        <source>Zoom to Fit</source>
        <translation>화면에 맞추기</translation>
    </message>
    <message id="zoom.in">
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message id="zoom.out">
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message id="file.apps_finding">
        <source>Finding Applications…</source>
        <translation>프로그램을 찾는 중…</translation>
    </message>
</context>
</TS>
