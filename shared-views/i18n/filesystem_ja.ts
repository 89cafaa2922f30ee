<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.details">
        <source>%1 · %2 compressed</source>
        <translation>%1 · 圧縮後 %2</translation>
    </message>
    <message id="folder.empty">
        <source>Nothing here</source>
        <translation>何もありません</translation>
    </message>
    <message id="font.pangram_text">
        <source>The quick brown fox jumps over the lazy dog</source>
        <translation>いろはにほへと ちりぬるを わかよたれそ つねならむ</translation>
    </message>
    <message id="font.mixed_text">
        <source>Handgloves 0123 &amp; Ærøskøbing — “Quiet” façade</source>
        <translation>Handgloves 0123 &amp; あア亜 — 「永」の字 漢字かな</translation>
    </message>
    <message id="font.numbers_text">
        <source>0123456789 $€£¥ +−×÷=%</source>
        <translation>0123456789 $€£¥ +−×÷=%</translation>
    </message>
    <message id="font.pangram">
        <source>Pangram</source>
        <translation>パングラム</translation>
    </message>
    <message id="font.mixed">
        <source>Mixed</source>
        <translation>混在</translation>
    </message>
    <message id="font.numbers">
        <source>Numbers</source>
        <translation>数字</translation>
    </message>
    <message id="font.type">
        <source>Type something</source>
        <translation>何か入力してください</translation>
    </message>
    <message id="font.points">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="font.details">
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message id="font.postscript">
        <source>PostScript Name</source>
        <translation>PostScript 名</translation>
    </message>
    <message id="font.family">
        <source>Family</source>
        <translation>ファミリー</translation>
    </message>
    <message id="font.face">
        <source>Face</source>
        <translation>スタイル</translation>
    </message>
    <message id="file.version">
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message id="font.glyphs">
        <source>Glyphs</source>
        <translation>グリフ</translation>
    </message>
    <message id="font.designer">
        <source>Designer</source>
        <translation>デザイナー</translation>
    </message>
    <message id="font.manufacturer">
        <source>Manufacturer</source>
        <translation>製造元</translation>
    </message>
    <message id="font.copyright">
        <source>Copyright</source>
        <translation>著作権</translation>
    </message>
    <message id="font.strikes">
        <source>Bitmap sizes</source>
        <translation>ビットマップサイズ</translation>
    </message>
    <message id="font.strike_sizes">
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message id="font.characters">
        <source>Characters</source>
        <translation>文字</translation>
    </message>
    <message id="font.group">
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message id="font.latin">
        <source>Latin</source>
        <translation>ラテン文字</translation>
    </message>
    <message id="font.extended">
        <source>Extended Latin</source>
        <translation>拡張ラテン文字</translation>
    </message>
    <message id="font.currency">
        <source>Numbers &amp; Currency</source>
        <translation>数字と通貨記号</translation>
    </message>
    <message id="font.symbols">
        <source>Symbols &amp; Punctuation</source>
        <translation>記号と句読点</translation>
    </message>
    <message id="font.cjk">
        <source>Other Scripts</source>
        <translation>その他の文字体系</translation>
    </message>
    <message id="font.previous">
        <source>Previous Page</source>
        <translation>前のページ</translation>
    </message>
    <message id="font.next">
        <source>Next Page</source>
        <translation>次のページ</translation>
    </message>
    <message id="font.unicode">
        <source>U+%1</source>
        <translation>U+%1</translation>
    </message>
    <message id="font.glyph_id">
        <source>%1 · Glyph %2</source>
        <translation>%1 · グリフ %2</translation>
    </message>
    <message id="font.no_characters">
        <source>This font covers no characters.</source>
        <translation>このフォントに含まれる文字はありません。</translation>
    </message>
</context>
</TS>
