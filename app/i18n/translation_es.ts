<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.translate.unsupported_pair">
        <source>This language pair cannot be translated on this computer.</source>
        <translation>Este par de idiomas no se puede traducir en este equipo.</translation>
    </message>
    <message id="image.translate.not_installed">
        <source>The translation data for this language pair is not installed. Install the package %1 to translate it.</source>
        <translation>Los datos de traducción de este par de idiomas no están instalados. Instale el paquete %1 para traducirlo.</translation>
    </message>
    <message id="image.translate.failed">
        <source>The text could not be translated.</source>
        <translation>No se pudo traducir el texto.</translation>
    </message>
    <message id="image.translate.swap">
        <source>Swap languages</source>
        <translation>Intercambiar idiomas</translation>
    </message>
    <message id="image.ocr.scanning">
        <source>Recognizing text…</source>
        <translation>Reconociendo texto…</translation>
    </message>
    <message id="image.translate.running">
        <source>Translating…</source>
        <translation>Traduciendo…</translation>
    </message>
    <message id="image.translate.retry">
        <source>Try Again</source>
        <translation>Intentar de nuevo</translation>
    </message>
    <message id="pdf.bilingual_drawer">
        <source>Bilingual Drawer</source>
        <translation>Panel bilingüe</translation>
    </message>
    <message id="image.translate.source_label">
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message id="image.overlay.translated">
        <source>Translated</source>
        <translation>Traducido</translation>
    </message>
    <message id="pdf.translated">
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message id="image.drawer.tab_ocr">
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message id="image.translate.bilingual">
        <source>Bilingual</source>
        <translation>Bilingüe</translation>
    </message>
    <message id="image.drawer.char_count" numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n carácter</numerusform>
            <numerusform>%n caracteres</numerusform>
        </translation>
    </message>
    <message id="image.translate.copy_translated">
        <source>Copy Translation</source>
        <translation>Copiar traducción</translation>
    </message>
    <message id="image.translate.copy_source">
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message id="image.ocr.empty">
        <source>No text was found in the image.</source>
        <translation>No se encontró texto en la imagen.</translation>
    </message>
</context>
</TS>
