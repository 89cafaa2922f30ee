<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.translate.unsupported_pair">
        <source>This language pair cannot be translated on this computer.</source>
        <translation>Dieses Sprachpaar kann auf diesem Rechner nicht übersetzt werden.</translation>
    </message>
    <message id="image.translate.not_installed">
        <source>The translation data for this language pair is not installed. Install the package %1 to translate it.</source>
        <translation>Die Übersetzungsdaten für dieses Sprachpaar sind nicht installiert. Installieren Sie das Paket %1, um es zu übersetzen.</translation>
    </message>
    <message id="image.translate.failed">
        <source>The text could not be translated.</source>
        <translation>Der Text konnte nicht übersetzt werden.</translation>
    </message>
    <message id="image.translate.swap">
        <source>Swap languages</source>
        <translation>Sprachen tauschen</translation>
    </message>
    <message id="image.ocr.scanning">
        <source>Recognizing text…</source>
        <translation>Text wird erkannt …</translation>
    </message>
    <message id="image.translate.running">
        <source>Translating…</source>
        <translation>Wird übersetzt …</translation>
    </message>
    <message id="image.translate.retry">
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="pdf.bilingual_drawer">
        <source>Bilingual Drawer</source>
        <translation>Zweisprachige Leiste</translation>
    </message>
    <message id="image.translate.source_label">
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message id="image.overlay.translated">
        <source>Translated</source>
        <translation>Übersetzt</translation>
    </message>
    <message id="pdf.translated">
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message id="image.drawer.tab_ocr">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="image.translate.bilingual">
        <source>Bilingual</source>
        <translation>Zweisprachig</translation>
    </message>
    <message id="image.drawer.char_count" numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n Zeichen</numerusform>
            <numerusform>%n Zeichen</numerusform>
        </translation>
    </message>
    <message id="image.translate.copy_translated">
        <source>Copy Translation</source>
        <translation>Übersetzung kopieren</translation>
    </message>
    <message id="image.translate.copy_source">
        <source>Copy Text</source>
        <translation>Text kopieren</translation>
    </message>
    <message id="image.ocr.empty">
        <source>No text was found in the image.</source>
        <translation>Im Bild wurde kein Text gefunden.</translation>
    </message>
</context>
</TS>
