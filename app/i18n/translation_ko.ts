<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.translate.unsupported_pair">
        <source>This language pair cannot be translated on this computer.</source>
        <translation>이 컴퓨터에서는 이 언어 쌍을 번역할 수 없습니다.</translation>
    </message>
    <message id="image.translate.not_installed">
        <source>The translation data for this language pair is not installed. Install the package %1 to translate it.</source>
        <translation>이 언어 쌍의 번역 데이터가 설치되어 있지 않습니다. 번역하려면 %1 패키지를 설치하십시오.</translation>
    </message>
    <message id="image.translate.failed">
        <source>The text could not be translated.</source>
        <translation>텍스트를 번역할 수 없습니다.</translation>
    </message>
    <message id="image.translate.swap">
        <source>Swap languages</source>
        <translation>언어 바꾸기</translation>
    </message>
    <message id="image.ocr.scanning">
        <source>Recognizing text…</source>
        <translation>텍스트 인식 중…</translation>
    </message>
    <message id="image.translate.running">
        <source>Translating…</source>
        <translation>번역 중…</translation>
    </message>
    <message id="image.translate.retry">
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message id="pdf.bilingual_drawer">
        <source>Bilingual Drawer</source>
        <translation>이중 언어 서랍</translation>
    </message>
    <message id="image.translate.source_label">
        <source>Source</source>
        <translation>원문</translation>
    </message>
    <message id="image.overlay.translated">
        <source>Translated</source>
        <translation>번역됨</translation>
    </message>
    <message id="pdf.translated">
        <source>Translation</source>
        <translation>번역</translation>
    </message>
    <message id="image.drawer.tab_ocr">
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message id="image.translate.bilingual">
        <source>Bilingual</source>
        <translation>이중 언어</translation>
    </message>
    <message id="image.drawer.char_count" numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n자</numerusform>
        </translation>
    </message>
    <message id="image.translate.copy_translated">
        <source>Copy Translation</source>
        <translation>번역 복사</translation>
    </message>
    <message id="image.translate.copy_source">
        <source>Copy Text</source>
        <translation>텍스트 복사</translation>
    </message>
    <message id="image.ocr.empty">
        <source>No text was found in the image.</source>
        <translation>이미지에서 텍스트를 찾지 못했습니다.</translation>
    </message>
</context>
</TS>
