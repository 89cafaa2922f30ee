<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.translate.unsupported_pair">
        <source>This language pair cannot be translated on this computer.</source>
        <translation>Tej pary języków nie można przetłumaczyć na tym komputerze.</translation>
    </message>
    <message id="image.translate.not_installed">
        <source>The translation data for this language pair is not installed. Install the package %1 to translate it.</source>
        <translation>Dane tłumaczenia dla tej pary języków nie są zainstalowane. Zainstaluj pakiet %1, aby ją przetłumaczyć.</translation>
    </message>
    <message id="image.translate.failed">
        <source>The text could not be translated.</source>
        <translation>Nie można przetłumaczyć tekstu.</translation>
    </message>
    <message id="image.translate.swap">
        <source>Swap languages</source>
        <translation>Zamień języki</translation>
    </message>
    <message id="image.ocr.scanning">
        <source>Recognizing text…</source>
        <translation>Rozpoznawanie tekstu…</translation>
    </message>
    <message id="image.translate.running">
        <source>Translating…</source>
        <translation>Tłumaczenie…</translation>
    </message>
    <message id="image.translate.retry">
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message id="pdf.bilingual_drawer">
        <source>Bilingual Drawer</source>
        <translation>Panel dwujęzyczny</translation>
    </message>
    <message id="image.translate.source_label">
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message id="image.overlay.translated">
        <source>Translated</source>
        <translation>Przetłumaczone</translation>
    </message>
    <message id="pdf.translated">
        <source>Translation</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message id="image.drawer.tab_ocr">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="image.translate.bilingual">
        <source>Bilingual</source>
        <translation>Dwujęzyczny</translation>
    </message>
    <message id="image.drawer.char_count" numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n znak</numerusform>
            <numerusform>%n znaki</numerusform>
            <numerusform>%n znaków</numerusform>
        </translation>
    </message>
    <message id="image.translate.copy_translated">
        <source>Copy Translation</source>
        <translation>Skopiuj tłumaczenie</translation>
    </message>
    <message id="image.translate.copy_source">
        <source>Copy Text</source>
        <translation>Skopiuj tekst</translation>
    </message>
    <message id="image.ocr.empty">
        <source>No text was found in the image.</source>
        <translation>Nie znaleziono tekstu na obrazie.</translation>
    </message>
</context>
</TS>
