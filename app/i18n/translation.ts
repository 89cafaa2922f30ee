<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="image.translate.unsupported_pair">
        <source>This language pair cannot be translated on this computer.</source>
        <translation>This language pair cannot be translated on this computer.</translation>
    </message>
    <message id="image.translate.not_installed">
        <source>The translation data for this language pair is not installed. Install the package %1 to translate it.</source>
        <translation>The translation data for this language pair is not installed. Install the package %1 to translate it.</translation>
    </message>
    <message id="image.translate.failed">
        <source>The text could not be translated.</source>
        <translation>The text could not be translated.</translation>
    </message>
    <message id="image.translate.swap">
        <source>Swap languages</source>
        <translation>Swap languages</translation>
    </message>
    <message id="image.ocr.scanning">
        <source>Recognizing text…</source>
        <translation>Recognizing text…</translation>
    </message>
    <message id="image.translate.running">
        <source>Translating…</source>
        <translation>Translating…</translation>
    </message>
    <message id="image.translate.retry">
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message id="pdf.bilingual_drawer">
        <source>Bilingual Drawer</source>
        <translation>Bilingual Drawer</translation>
    </message>
    <message id="image.translate.source_label">
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message id="image.overlay.translated">
        <source>Translated</source>
        <translation>Translated</translation>
    </message>
    <message id="pdf.translated">
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
    <message id="image.drawer.tab_ocr">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="image.translate.bilingual">
        <source>Bilingual</source>
        <translation>Bilingual</translation>
    </message>
    <message id="image.drawer.char_count" numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n character</numerusform>
            <numerusform>%n characters</numerusform>
        </translation>
    </message>
    <message id="image.translate.copy_translated">
        <source>Copy Translation</source>
        <translation>Copy Translation</translation>
    </message>
    <message id="image.translate.copy_source">
        <source>Copy Text</source>
        <translation>Copy Text</translation>
    </message>
    <message id="image.ocr.empty">
        <source>No text was found in the image.</source>
        <translation>No text was found in the image.</translation>
    </message>
</context>
</TS>
