<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.translate.unsupported_pair">
        <source>This language pair cannot be translated on this computer.</source>
        <translation>Bu dil çifti bu bilgisayarda çevrilemez.</translation>
    </message>
    <message id="image.translate.not_installed">
        <source>The translation data for this language pair is not installed. Install the package %1 to translate it.</source>
        <translation>Bu dil çifti için çeviri verileri kurulu değil. Çevirmek için %1 paketini kurun.</translation>
    </message>
    <message id="image.translate.failed">
        <source>The text could not be translated.</source>
        <translation>Metin çevrilemedi.</translation>
    </message>
    <message id="image.translate.swap">
        <source>Swap languages</source>
        <translation>Dilleri değiştir</translation>
    </message>
    <message id="image.ocr.scanning">
        <source>Recognizing text…</source>
        <translation>Metin tanınıyor…</translation>
    </message>
    <message id="image.translate.running">
        <source>Translating…</source>
        <translation>Çevriliyor…</translation>
    </message>
    <message id="image.translate.retry">
        <source>Try Again</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message id="pdf.bilingual_drawer">
        <source>Bilingual Drawer</source>
        <translation>İki Dilli Çekmece</translation>
    </message>
    <message id="image.translate.source_label">
        <source>Source</source>
        <translation>Kaynak</translation>
    </message>
    <message id="image.overlay.translated">
        <source>Translated</source>
        <translation>Çevrildi</translation>
    </message>
    <message id="pdf.translated">
        <source>Translation</source>
        <translation>Çeviri</translation>
    </message>
    <message id="image.drawer.tab_ocr">
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message id="image.translate.bilingual">
        <source>Bilingual</source>
        <translation>İki dilli</translation>
    </message>
    <message id="image.drawer.char_count" numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n karakter</numerusform>
        </translation>
    </message>
    <message id="image.translate.copy_translated">
        <source>Copy Translation</source>
        <translation>Çeviriyi Kopyala</translation>
    </message>
    <message id="image.translate.copy_source">
        <source>Copy Text</source>
        <translation>Metni Kopyala</translation>
    </message>
    <message id="image.ocr.empty">
        <source>No text was found in the image.</source>
        <translation>Görüntüde metin bulunamadı.</translation>
    </message>
</context>
</TS>
