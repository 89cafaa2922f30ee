<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="quicklook.open">
        <source>Open in Brevix</source>
        <translation>Brevix에서 열기</translation>
    </message>
    <message id="quicklook.opening_file">
        <source>Opening %1 in Brevix</source>
        <translation>Brevix에서 %1 여는 중</translation>
    </message>
    <message id="quicklook.records_limit">
        <source>Showing the first records. Open the file in Brevix to see all of it.</source>
        <translation>처음 레코드만 표시합니다. 모두 보려면 Brevix에서 파일을 여십시오.</translation>
    </message>
    <message id="quicklook.table_limit">
        <source>Showing the first %1 rows and %2 columns. Open the file in Brevix to see all of it.</source>
        <translation>처음 %1개 행과 %2개 열만 표시합니다. 모두 보려면 Brevix에서 파일을 여십시오.</translation>
    </message>
    <message id="quicklook.log_limit">
        <source>Showing the start of the log. Open the file in Brevix to see all of it.</source>
        <translation>로그의 처음 부분만 표시합니다. 모두 보려면 Brevix에서 파일을 여십시오.</translation>
    </message>
    <message id="quicklook.source_limit">
        <source>Showing the start of the file. Open the file in Brevix to see all of it.</source>
        <translation>파일의 처음 부분만 표시합니다. 모두 보려면 Brevix에서 파일을 여십시오.</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>텍스트를 복사할 수 없습니다.</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>빈 표</translation>
    </message>
    <message id="quicklook.read_only">
        <source>Read-only preview</source>
        <translation>읽기 전용 미리 보기</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded size</source>
        <translation>압축 해제 크기</translation>
    </message>
    <message id="archive.compressed">
        <source>Compressed size</source>
        <translation>압축 크기</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous slide</source>
        <translation>이전 슬라이드</translation>
    </message>
    <message id="presentation.next">
        <source>Next slide</source>
        <translation>다음 슬라이드</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as rich text</source>
        <translation>서식 있는 텍스트로 복사</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message id="md.export.pdf">
        <source>Export as PDF…</source>
        <translation>PDF로 내보내기…</translation>
    </message>
    <message id="md.export.png">
        <source>Export as PNG…</source>
        <translation>PNG로 내보내기…</translation>
    </message>
    <message id="md.export.html">
        <source>Export as HTML…</source>
        <translation>HTML로 내보내기…</translation>
    </message>
    <message id="md.export.docx">
        <source>Export as Word document…</source>
        <translation>Word 문서로 내보내기…</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading appearance</source>
        <translation>읽기 모양</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message id="quicklook.open_editor">
        <source>Edit in Brevix</source>
        <translation>Brevix에서 편집</translation>
    </message>
    <message id="quicklook.opening_editor">
        <source>Opening the editor in Brevix</source>
        <translation>Brevix에서 편집기 여는 중</translation>
    </message>
    <message id="quicklook.showing_save_panel">
        <source>Choose where to save in Brevix</source>
        <translation>Brevix에서 저장할 위치를 선택하십시오</translation>
    </message>
    <message id="quicklook.opening_browser">
        <source>Opening the link in the browser</source>
        <translation>브라우저에서 링크 여는 중</translation>
    </message>
    <message id="quicklook.markdown_basic">
        <source>Showing a basic rendering. Open the file in Brevix for the full view.</source>
        <translation>기본 렌더링으로 표시합니다. 전체 보기는 Brevix에서 파일을 여십시오.</translation>
    </message>
    <message id="quicklook.load_failed">
        <source>Could not preview the file</source>
        <translation>파일을 미리 볼 수 없습니다</translation>
    </message>
    <message id="quicklook.needs_app">
        <source>Open the file in Brevix for this.</source>
        <translation>이 작업을 하려면 Brevix에서 파일을 여십시오.</translation>
    </message>
    <message id="quicklook.too_large">
        <source>This file is too large for Quick Look. Open it in Brevix to see all of it.</source>
        <translation>이 파일은 빠른 보기에는 너무 큽니다. 모두 보려면 Brevix에서 여십시오.</translation>
    </message>
    <message id="structure.root">
        <source>Root</source>
        <translation>루트</translation>
    </message>
</context>
</TS>
