<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="%@ · %lldpx">
        <source>%1 · %2px</source>
        <translation>%1 · %2px</translation>
    </message>
    <message id="action.open_in_browser">
        <source>Open in Browser</source>
        <translation>브라우저에서 열기</translation>
    </message>
    <message id="action.reload">
        <source>Reload</source>
        <translation>다시 불러오기</translation>
    </message>
    <message id="audio.bit_rate">
        <source>Bit Rate</source>
        <translation>비트레이트</translation>
    </message>
    <message id="audio.channels">
        <source>Channels</source>
        <translation>채널</translation>
    </message>
    <message id="audio.export.title">
        <source>Export Audio</source>
        <translation>오디오 내보내기</translation>
    </message>
    <message id="audio.format">
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message id="audio.info">
        <source>Audio Info</source>
        <translation>오디오 정보</translation>
    </message>
    <message id="audio.sample_rate">
        <source>Sample Rate</source>
        <translation>샘플 레이트</translation>
    </message>
    <message id="file.copy_path">
        <source>Copy Path</source>
        <translation>경로 복사</translation>
    </message>
    <message id="file.more">
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message id="html.copy_png">
        <source>Copy as PNG</source>
        <translation>PNG로 복사</translation>
    </message>
    <message id="html.copy_source">
        <source>Copy Source</source>
        <translation>소스 복사</translation>
    </message>
    <message id="html.export">
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message id="html.save_png">
        <source>Save as PNG…</source>
        <translation>PNG로 저장…</translation>
    </message>
    <message id="html.source">
        <source>Show Source</source>
        <translation>소스 보기</translation>
    </message>
    <message id="html.viewport">
        <source>Viewport</source>
        <translation>뷰포트</translation>
    </message>
    <message id="image.action.copy_png_plain">
        <source>Copy as PNG</source>
        <translation>PNG로 복사</translation>
    </message>
    <message id="image.action.cutout">
        <source>Cut Out Subject</source>
        <translation>피사체 오려 내기</translation>
    </message>
    <message id="image.action.cutout_short">
        <source>Cut Out</source>
        <translation>오려 내기</translation>
    </message>
    <message id="image.action.filmstrip_hide">
        <source>Hide Filmstrip</source>
        <translation>필름 스트립 숨기기</translation>
    </message>
    <message id="image.action.filmstrip_show">
        <source>Show Filmstrip</source>
        <translation>필름 스트립 표시</translation>
    </message>
    <message id="image.action.ocr">
        <source>Recognize Text</source>
        <translation>텍스트 인식</translation>
    </message>
    <message id="image.action.ocr_short">
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message id="image.action.original">
        <source>Original</source>
        <translation>원본</translation>
    </message>
    <message id="image.backdrop.adaptive">
        <source>Adaptive</source>
        <translation>자동</translation>
    </message>
    <message id="image.backdrop.checkerboard">
        <source>Checkerboard</source>
        <translation>체크무늬</translation>
    </message>
    <message id="image.backdrop.dark">
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message id="image.backdrop.light">
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message id="image.backdrop.title">
        <source>Backdrop</source>
        <translation>배경</translation>
    </message>
    <message id="image.translate.action">
        <source>Translate</source>
        <translation>번역</translation>
    </message>
    <message id="image.translate.title">
        <source>Translate Image</source>
        <translation>이미지 번역</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as Rich Text</source>
        <translation>서식 있는 텍스트로 복사</translation>
    </message>
    <message id="md.export.docx">
        <source>Word Document</source>
        <translation>Word 문서</translation>
    </message>
    <message id="md.export.html">
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message id="md.export.pdf">
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message id="md.export.png">
        <source>PNG Image</source>
        <translation>PNG 이미지</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message id="media.duration">
        <source>Duration</source>
        <translation>재생 시간</translation>
    </message>
    <message id="media.export.full_duration">
        <source>Full length</source>
        <translation>전체 길이</translation>
    </message>
    <message id="media.export.save">
        <source>Save…</source>
        <translation>저장…</translation>
    </message>
    <message id="media.mute">
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message id="media.speed">
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message id="media.unmute">
        <source>Unmute</source>
        <translation>음소거 해제</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message id="mode.preview">
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message id="quickglim.open_window">
        <source>Open in Window</source>
        <translation>창에서 열기</translation>
    </message>
    <message id="video.edit.strip_audio">
        <source>Remove audio track</source>
        <translation>오디오 트랙 제거</translation>
    </message>
    <message id="video.export.title">
        <source>Export Clip</source>
        <translation>클립 내보내기</translation>
    </message>
    <message id="video.export_clip">
        <source>Export Clip…</source>
        <translation>클립 내보내기…</translation>
    </message>
    <message id="video.frame">
        <source>Frame</source>
        <translation>프레임</translation>
    </message>
    <message id="video.frame.annotate">
        <source>Annotate Frame</source>
        <translation>프레임에 주석 달기</translation>
    </message>
    <message id="video.frame.copy">
        <source>Copy Frame</source>
        <translation>프레임 복사</translation>
    </message>
    <message id="video.frame.save">
        <source>Save Frame…</source>
        <translation>프레임 저장…</translation>
    </message>
</context>
</TS>
