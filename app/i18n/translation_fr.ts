<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.translate.unsupported_pair">
        <source>This language pair cannot be translated on this computer.</source>
        <translation>Cette paire de langues ne peut pas être traduite sur cet ordinateur.</translation>
    </message>
    <message id="image.translate.not_installed">
        <source>The translation data for this language pair is not installed. Install the package %1 to translate it.</source>
        <translation>Les données de traduction pour cette paire de langues ne sont pas installées. Installez le paquet %1 pour la traduire.</translation>
    </message>
    <message id="image.translate.failed">
        <source>The text could not be translated.</source>
        <translation>Le texte n’a pas pu être traduit.</translation>
    </message>
    <message id="image.translate.swap">
        <source>Swap languages</source>
        <translation>Inverser les langues</translation>
    </message>
    <message id="image.ocr.scanning">
        <source>Recognizing text…</source>
        <translation>Reconnaissance du texte…</translation>
    </message>
    <message id="image.translate.running">
        <source>Translating…</source>
        <translation>Traduction…</translation>
    </message>
    <message id="image.translate.retry">
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message id="pdf.bilingual_drawer">
        <source>Bilingual Drawer</source>
        <translation>Panneau bilingue</translation>
    </message>
    <message id="image.translate.source_label">
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message id="image.overlay.translated">
        <source>Translated</source>
        <translation>Traduit</translation>
    </message>
    <message id="pdf.translated">
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message id="image.drawer.tab_ocr">
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message id="image.translate.bilingual">
        <source>Bilingual</source>
        <translation>Bilingue</translation>
    </message>
    <message id="image.drawer.char_count" numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n caractère</numerusform>
            <numerusform>%n caractères</numerusform>
        </translation>
    </message>
    <message id="image.translate.copy_translated">
        <source>Copy Translation</source>
        <translation>Copier la traduction</translation>
    </message>
    <message id="image.translate.copy_source">
        <source>Copy Text</source>
        <translation>Copier le texte</translation>
    </message>
    <message id="image.ocr.empty">
        <source>No text was found in the image.</source>
        <translation>Aucun texte n’a été trouvé dans l’image.</translation>
    </message>
</context>
</TS>
