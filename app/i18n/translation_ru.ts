<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.translate.unsupported_pair">
        <source>This language pair cannot be translated on this computer.</source>
        <translation>Эту языковую пару нельзя перевести на этом компьютере.</translation>
    </message>
    <message id="image.translate.not_installed">
        <source>The translation data for this language pair is not installed. Install the package %1 to translate it.</source>
        <translation>Данные перевода для этой языковой пары не установлены. Установите пакет %1, чтобы выполнить перевод.</translation>
    </message>
    <message id="image.translate.failed">
        <source>The text could not be translated.</source>
        <translation>Не удалось перевести текст.</translation>
    </message>
    <message id="image.translate.swap">
        <source>Swap languages</source>
        <translation>Поменять языки местами</translation>
    </message>
    <message id="image.ocr.scanning">
        <source>Recognizing text…</source>
        <translation>Распознавание текста…</translation>
    </message>
    <message id="image.translate.running">
        <source>Translating…</source>
        <translation>Перевод…</translation>
    </message>
    <message id="image.translate.retry">
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
    <message id="pdf.bilingual_drawer">
        <source>Bilingual Drawer</source>
        <translation>Двуязычная панель</translation>
    </message>
    <message id="image.translate.source_label">
        <source>Source</source>
        <translation>Оригинал</translation>
    </message>
    <message id="image.overlay.translated">
        <source>Translated</source>
        <translation>Переведено</translation>
    </message>
    <message id="pdf.translated">
        <source>Translation</source>
        <translation>Перевод</translation>
    </message>
    <message id="image.drawer.tab_ocr">
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message id="image.translate.bilingual">
        <source>Bilingual</source>
        <translation>Двуязычный</translation>
    </message>
    <message id="image.drawer.char_count" numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n символ</numerusform>
            <numerusform>%n символа</numerusform>
            <numerusform>%n символов</numerusform>
        </translation>
    </message>
    <message id="image.translate.copy_translated">
        <source>Copy Translation</source>
        <translation>Копировать перевод</translation>
    </message>
    <message id="image.translate.copy_source">
        <source>Copy Text</source>
        <translation>Копировать текст</translation>
    </message>
    <message id="image.ocr.empty">
        <source>No text was found in the image.</source>
        <translation>На изображении не найден текст.</translation>
    </message>
</context>
</TS>
