<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.translate.unsupported_pair">
        <source>This language pair cannot be translated on this computer.</source>
        <translation>Dit taalpaar kan op deze computer niet worden vertaald.</translation>
    </message>
    <message id="image.translate.not_installed">
        <source>The translation data for this language pair is not installed. Install the package %1 to translate it.</source>
        <translation>De vertaalgegevens voor dit taalpaar zijn niet geïnstalleerd. Installeer het pakket %1 om het te vertalen.</translation>
    </message>
    <message id="image.translate.failed">
        <source>The text could not be translated.</source>
        <translation>De tekst kon niet worden vertaald.</translation>
    </message>
    <message id="image.translate.swap">
        <source>Swap languages</source>
        <translation>Talen omwisselen</translation>
    </message>
    <message id="image.ocr.scanning">
        <source>Recognizing text…</source>
        <translation>Tekst herkennen…</translation>
    </message>
    <message id="image.translate.running">
        <source>Translating…</source>
        <translation>Vertalen…</translation>
    </message>
    <message id="image.translate.retry">
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message id="pdf.bilingual_drawer">
        <source>Bilingual Drawer</source>
        <translation>Tweetalig paneel</translation>
    </message>
    <message id="image.translate.source_label">
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message id="image.overlay.translated">
        <source>Translated</source>
        <translation>Vertaald</translation>
    </message>
    <message id="pdf.translated">
        <source>Translation</source>
        <translation>Vertaling</translation>
    </message>
    <message id="image.drawer.tab_ocr">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="image.translate.bilingual">
        <source>Bilingual</source>
        <translation>Tweetalig</translation>
    </message>
    <message id="image.drawer.char_count" numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n teken</numerusform>
            <numerusform>%n tekens</numerusform>
        </translation>
    </message>
    <message id="image.translate.copy_translated">
        <source>Copy Translation</source>
        <translation>Vertaling kopiëren</translation>
    </message>
    <message id="image.translate.copy_source">
        <source>Copy Text</source>
        <translation>Tekst kopiëren</translation>
    </message>
    <message id="image.ocr.empty">
        <source>No text was found in the image.</source>
        <translation>Er is geen tekst gevonden in de afbeelding.</translation>
    </message>
</context>
</TS>
