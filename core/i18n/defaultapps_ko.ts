<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.mixed_apps">
        <source>Several apps</source>
        <translation>여러 앱</translation>
    </message>
    <message id="settings.no_app">
        <source>No app</source>
        <translation>앱 없음</translation>
    </message>
    <message id="settings.default_app_failed">
        <source>Brevix could not be made the default app.</source>
        <translation>Brevix를 기본 앱으로 지정할 수 없습니다.</translation>
    </message>
    <message id="filetype.markdown">
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message id="filetype.images_common">
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message id="filetype.pdf">
        <source>PDF documents</source>
        <translation>PDF 문서</translation>
    </message>
    <message id="filetype.plain_text">
        <source>Plain text</source>
        <translation>일반 텍스트</translation>
    </message>
    <message id="filetype.data_config">
        <source>Data and configuration</source>
        <translation>데이터 및 구성</translation>
    </message>
    <message id="filetype.logs_diff_env">
        <source>Logs, diffs and environment files</source>
        <translation>로그, diff 및 환경 파일</translation>
    </message>
    <message id="filetype.video">
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message id="filetype.audio">
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message id="filetype.archives">
        <source>Archives</source>
        <translation>압축 파일</translation>
    </message>
    <message id="filetype.source">
        <source>Source code</source>
        <translation>소스 코드</translation>
    </message>
    <message id="filetype.html">
        <source>Web pages</source>
        <translation>웹 페이지</translation>
    </message>
    <message id="filetype.spreadsheets">
        <source>Spreadsheets</source>
        <translation>스프레드시트</translation>
    </message>
    <message id="filetype.documents">
        <source>Documents and presentations</source>
        <translation>문서 및 프레젠테이션</translation>
    </message>
    <message id="filetype.fonts">
        <source>Fonts</source>
        <translation>글꼴</translation>
    </message>
</context>
</TS>
