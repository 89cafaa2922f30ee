<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.translate.unsupported_pair">
        <source>This language pair cannot be translated on this computer.</source>
        <translation>この言語の組み合わせは、このコンピューターでは翻訳できません。</translation>
    </message>
    <message id="image.translate.not_installed">
        <source>The translation data for this language pair is not installed. Install the package %1 to translate it.</source>
        <translation>この言語の組み合わせの翻訳データがインストールされていません。翻訳するにはパッケージ %1 をインストールしてください。</translation>
    </message>
    <message id="image.translate.failed">
        <source>The text could not be translated.</source>
        <translation>テキストを翻訳できませんでした。</translation>
    </message>
    <message id="image.translate.swap">
        <source>Swap languages</source>
        <translation>言語を入れ替え</translation>
    </message>
    <message id="image.ocr.scanning">
        <source>Recognizing text…</source>
        <translation>テキストを認識中…</translation>
    </message>
    <message id="image.translate.running">
        <source>Translating…</source>
        <translation>翻訳中…</translation>
    </message>
    <message id="image.translate.retry">
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message id="pdf.bilingual_drawer">
        <source>Bilingual Drawer</source>
        <translation>対訳ドロワー</translation>
    </message>
    <message id="image.translate.source_label">
        <source>Source</source>
        <translation>原文</translation>
    </message>
    <message id="image.overlay.translated">
        <source>Translated</source>
        <translation>翻訳済み</translation>
    </message>
    <message id="pdf.translated">
        <source>Translation</source>
        <translation>翻訳</translation>
    </message>
    <message id="image.drawer.tab_ocr">
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message id="image.translate.bilingual">
        <source>Bilingual</source>
        <translation>対訳</translation>
    </message>
    <message id="image.drawer.char_count" numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n 文字</numerusform>
        </translation>
    </message>
    <message id="image.translate.copy_translated">
        <source>Copy Translation</source>
        <translation>翻訳をコピー</translation>
    </message>
    <message id="image.translate.copy_source">
        <source>Copy Text</source>
        <translation>テキストをコピー</translation>
    </message>
    <message id="image.ocr.empty">
        <source>No text was found in the image.</source>
        <translation>画像にテキストは見つかりませんでした。</translation>
    </message>
</context>
</TS>
