<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.translate.unsupported_pair">
        <source>This language pair cannot be translated on this computer.</source>
        <translation>此计算机无法翻译该语言组合。</translation>
    </message>
    <message id="image.translate.not_installed">
        <source>The translation data for this language pair is not installed. Install the package %1 to translate it.</source>
        <translation>未安装该语言组合的翻译数据。请安装软件包 %1 以进行翻译。</translation>
    </message>
    <message id="image.translate.failed">
        <source>The text could not be translated.</source>
        <translation>无法翻译文本。</translation>
    </message>
    <message id="image.translate.swap">
        <source>Swap languages</source>
        <translation>交换语言</translation>
    </message>
    <message id="image.ocr.scanning">
        <source>Recognizing text…</source>
        <translation>正在识别文本…</translation>
    </message>
    <message id="image.translate.running">
        <source>Translating…</source>
        <translation>正在翻译…</translation>
    </message>
    <message id="image.translate.retry">
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message id="pdf.bilingual_drawer">
        <source>Bilingual Drawer</source>
        <translation>双语抽屉</translation>
    </message>
    <message id="image.translate.source_label">
        <source>Source</source>
        <translation>原文</translation>
    </message>
    <message id="image.overlay.translated">
        <source>Translated</source>
        <translation>已翻译</translation>
    </message>
    <message id="pdf.translated">
        <source>Translation</source>
        <translation>译文</translation>
    </message>
    <message id="image.drawer.tab_ocr">
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message id="image.translate.bilingual">
        <source>Bilingual</source>
        <translation>双语</translation>
    </message>
    <message id="image.drawer.char_count" numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n 个字符</numerusform>
        </translation>
    </message>
    <message id="image.translate.copy_translated">
        <source>Copy Translation</source>
        <translation>复制译文</translation>
    </message>
    <message id="image.translate.copy_source">
        <source>Copy Text</source>
        <translation>复制文本</translation>
    </message>
    <message id="image.ocr.empty">
        <source>No text was found in the image.</source>
        <translation>图像中未找到文本。</translation>
    </message>
</context>
</TS>
