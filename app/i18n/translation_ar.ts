<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.translate.unsupported_pair">
        <source>This language pair cannot be translated on this computer.</source>
        <translation>لا يمكن ترجمة هذا الزوج من اللغات على هذا الحاسوب.</translation>
    </message>
    <message id="image.translate.not_installed">
        <source>The translation data for this language pair is not installed. Install the package %1 to translate it.</source>
        <translation>بيانات الترجمة لهذا الزوج من اللغات غير مثبتة. ثبّت الحزمة %1 لترجمته.</translation>
    </message>
    <message id="image.translate.failed">
        <source>The text could not be translated.</source>
        <translation>تعذرت ترجمة النص.</translation>
    </message>
    <message id="image.translate.swap">
        <source>Swap languages</source>
        <translation>تبديل اللغتين</translation>
    </message>
    <message id="image.ocr.scanning">
        <source>Recognizing text…</source>
        <translation>جارٍ التعرف على النص…</translation>
    </message>
    <message id="image.translate.running">
        <source>Translating…</source>
        <translation>جارٍ الترجمة…</translation>
    </message>
    <message id="image.translate.retry">
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message id="pdf.bilingual_drawer">
        <source>Bilingual Drawer</source>
        <translation>درج ثنائي اللغة</translation>
    </message>
    <message id="image.translate.source_label">
        <source>Source</source>
        <translation>المصدر</translation>
    </message>
    <message id="image.overlay.translated">
        <source>Translated</source>
        <translation>مترجَم</translation>
    </message>
    <message id="pdf.translated">
        <source>Translation</source>
        <translation>الترجمة</translation>
    </message>
    <message id="image.drawer.tab_ocr">
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message id="image.translate.bilingual">
        <source>Bilingual</source>
        <translation>ثنائي اللغة</translation>
    </message>
    <message id="image.drawer.char_count" numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n محرف</numerusform>
            <numerusform>%n محرف</numerusform>
            <numerusform>%n محرفان</numerusform>
            <numerusform>%n محارف</numerusform>
            <numerusform>%n محرفًا</numerusform>
            <numerusform>%n محرف</numerusform>
        </translation>
    </message>
    <message id="image.translate.copy_translated">
        <source>Copy Translation</source>
        <translation>نسخ الترجمة</translation>
    </message>
    <message id="image.translate.copy_source">
        <source>Copy Text</source>
        <translation>نسخ النص</translation>
    </message>
    <message id="image.ocr.empty">
        <source>No text was found in the image.</source>
        <translation>لم يُعثر على نص في الصورة.</translation>
    </message>
</context>
</TS>
