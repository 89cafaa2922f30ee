<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.translate.unsupported_pair">
        <source>This language pair cannot be translated on this computer.</source>
        <translation>此電腦無法翻譯這組語言。</translation>
    </message>
    <message id="image.translate.not_installed">
        <source>The translation data for this language pair is not installed. Install the package %1 to translate it.</source>
        <translation>未安裝這組語言的翻譯資料。請安裝套件 %1 以進行翻譯。</translation>
    </message>
    <message id="image.translate.failed">
        <source>The text could not be translated.</source>
        <translation>無法翻譯文字。</translation>
    </message>
    <message id="image.translate.swap">
        <source>Swap languages</source>
        <translation>對調語言</translation>
    </message>
    <message id="image.ocr.scanning">
        <source>Recognizing text…</source>
        <translation>正在辨識文字…</translation>
    </message>
    <message id="image.translate.running">
        <source>Translating…</source>
        <translation>正在翻譯…</translation>
    </message>
    <message id="image.translate.retry">
        <source>Try Again</source>
        <translation>再試一次</translation>
    </message>
    <message id="pdf.bilingual_drawer">
        <source>Bilingual Drawer</source>
        <translation>雙語抽屜</translation>
    </message>
    <message id="image.translate.source_label">
        <source>Source</source>
        <translation>原文</translation>
    </message>
    <message id="image.overlay.translated">
        <source>Translated</source>
        <translation>已翻譯</translation>
    </message>
    <message id="pdf.translated">
        <source>Translation</source>
        <translation>譯文</translation>
    </message>
    <message id="image.drawer.tab_ocr">
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message id="image.translate.bilingual">
        <source>Bilingual</source>
        <translation>雙語</translation>
    </message>
    <message id="image.drawer.char_count" numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n 個字元</numerusform>
        </translation>
    </message>
    <message id="image.translate.copy_translated">
        <source>Copy Translation</source>
        <translation>複製譯文</translation>
    </message>
    <message id="image.translate.copy_source">
        <source>Copy Text</source>
        <translation>複製文字</translation>
    </message>
    <message id="image.ocr.empty">
        <source>No text was found in the image.</source>
        <translation>影像中找不到文字。</translation>
    </message>
</context>
</TS>
