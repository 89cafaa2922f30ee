<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.translate.unsupported_pair">
        <source>This language pair cannot be translated on this computer.</source>
        <translation>Este par de idiomas não pode ser traduzido neste computador.</translation>
    </message>
    <message id="image.translate.not_installed">
        <source>The translation data for this language pair is not installed. Install the package %1 to translate it.</source>
        <translation>Os dados de tradução deste par de idiomas não estão instalados. Instale o pacote %1 para traduzi-lo.</translation>
    </message>
    <message id="image.translate.failed">
        <source>The text could not be translated.</source>
        <translation>Não foi possível traduzir o texto.</translation>
    </message>
    <message id="image.translate.swap">
        <source>Swap languages</source>
        <translation>Inverter idiomas</translation>
    </message>
    <message id="image.ocr.scanning">
        <source>Recognizing text…</source>
        <translation>Reconhecendo texto…</translation>
    </message>
    <message id="image.translate.running">
        <source>Translating…</source>
        <translation>Traduzindo…</translation>
    </message>
    <message id="image.translate.retry">
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="pdf.bilingual_drawer">
        <source>Bilingual Drawer</source>
        <translation>Painel bilíngue</translation>
    </message>
    <message id="image.translate.source_label">
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message id="image.overlay.translated">
        <source>Translated</source>
        <translation>Traduzido</translation>
    </message>
    <message id="pdf.translated">
        <source>Translation</source>
        <translation>Tradução</translation>
    </message>
    <message id="image.drawer.tab_ocr">
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message id="image.translate.bilingual">
        <source>Bilingual</source>
        <translation>Bilíngue</translation>
    </message>
    <message id="image.drawer.char_count" numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n caractere</numerusform>
            <numerusform>%n caracteres</numerusform>
        </translation>
    </message>
    <message id="image.translate.copy_translated">
        <source>Copy Translation</source>
        <translation>Copiar tradução</translation>
    </message>
    <message id="image.translate.copy_source">
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message id="image.ocr.empty">
        <source>No text was found in the image.</source>
        <translation>Nenhum texto foi encontrado na imagem.</translation>
    </message>
</context>
</TS>
