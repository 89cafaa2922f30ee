<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.translate.unsupported_pair">
        <source>This language pair cannot be translated on this computer.</source>
        <translation>Questa coppia di lingue non può essere tradotta su questo computer.</translation>
    </message>
    <message id="image.translate.not_installed">
        <source>The translation data for this language pair is not installed. Install the package %1 to translate it.</source>
        <translation>I dati di traduzione per questa coppia di lingue non sono installati. Installare il pacchetto %1 per tradurla.</translation>
    </message>
    <message id="image.translate.failed">
        <source>The text could not be translated.</source>
        <translation>Impossibile tradurre il testo.</translation>
    </message>
    <message id="image.translate.swap">
        <source>Swap languages</source>
        <translation>Inverti lingue</translation>
    </message>
    <message id="image.ocr.scanning">
        <source>Recognizing text…</source>
        <translation>Riconoscimento del testo…</translation>
    </message>
    <message id="image.translate.running">
        <source>Translating…</source>
        <translation>Traduzione…</translation>
    </message>
    <message id="image.translate.retry">
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message id="pdf.bilingual_drawer">
        <source>Bilingual Drawer</source>
        <translation>Pannello bilingue</translation>
    </message>
    <message id="image.translate.source_label">
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message id="image.overlay.translated">
        <source>Translated</source>
        <translation>Tradotto</translation>
    </message>
    <message id="pdf.translated">
        <source>Translation</source>
        <translation>Traduzione</translation>
    </message>
    <message id="image.drawer.tab_ocr">
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message id="image.translate.bilingual">
        <source>Bilingual</source>
        <translation>Bilingue</translation>
    </message>
    <message id="image.drawer.char_count" numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n carattere</numerusform>
            <numerusform>%n caratteri</numerusform>
        </translation>
    </message>
    <message id="image.translate.copy_translated">
        <source>Copy Translation</source>
        <translation>Copia traduzione</translation>
    </message>
    <message id="image.translate.copy_source">
        <source>Copy Text</source>
        <translation>Copia testo</translation>
    </message>
    <message id="image.ocr.empty">
        <source>No text was found in the image.</source>
        <translation>Nessun testo trovato nell'immagine.</translation>
    </message>
</context>
</TS>
