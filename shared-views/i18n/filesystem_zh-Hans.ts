<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.details">
        <source>%1 · %2 compressed</source>
        <translation>%1 · 压缩后 %2</translation>
    </message>
    <message id="folder.empty">
        <source>Nothing here</source>
        <translation>这里什么都没有</translation>
    </message>
    <message id="font.pangram_text">
        <source>The quick brown fox jumps over the lazy dog</source>
        <translation>天地玄黄，宇宙洪荒。日月盈昃，辰宿列张。</translation>
    </message>
    <message id="font.mixed_text">
        <source>Handgloves 0123 &amp; Ærøskøbing — “Quiet” façade</source>
        <translation>Handgloves 0123 &amp; 汉字 — “永”字八法 façade</translation>
    </message>
    <message id="font.numbers_text">
        <source>0123456789 $€£¥ +−×÷=%</source>
        <translation>0123456789 $€£¥ +−×÷=%</translation>
    </message>
    <message id="font.pangram">
        <source>Pangram</source>
        <translation>全字句</translation>
    </message>
    <message id="font.mixed">
        <source>Mixed</source>
        <translation>混合</translation>
    </message>
    <message id="font.numbers">
        <source>Numbers</source>
        <translation>数字</translation>
    </message>
    <message id="font.type">
        <source>Type something</source>
        <translation>输入一些文字</translation>
    </message>
    <message id="font.points">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="font.details">
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message id="font.postscript">
        <source>PostScript Name</source>
        <translation>PostScript 名称</translation>
    </message>
    <message id="font.family">
        <source>Family</source>
        <translation>字族</translation>
    </message>
    <message id="font.face">
        <source>Face</source>
        <translation>字样</translation>
    </message>
    <message id="file.version">
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message id="font.glyphs">
        <source>Glyphs</source>
        <translation>字形</translation>
    </message>
    <message id="font.designer">
        <source>Designer</source>
        <translation>设计者</translation>
    </message>
    <message id="font.manufacturer">
        <source>Manufacturer</source>
        <translation>制造商</translation>
    </message>
    <message id="font.copyright">
        <source>Copyright</source>
        <translation>版权</translation>
    </message>
    <message id="font.strikes">
        <source>Bitmap sizes</source>
        <translation>位图尺寸</translation>
    </message>
    <message id="font.strike_sizes">
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message id="font.characters">
        <source>Characters</source>
        <translation>字符</translation>
    </message>
    <message id="font.group">
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message id="font.latin">
        <source>Latin</source>
        <translation>拉丁字母</translation>
    </message>
    <message id="font.extended">
        <source>Extended Latin</source>
        <translation>扩展拉丁字母</translation>
    </message>
    <message id="font.currency">
        <source>Numbers &amp; Currency</source>
        <translation>数字与货币</translation>
    </message>
    <message id="font.symbols">
        <source>Symbols &amp; Punctuation</source>
        <translation>符号与标点</translation>
    </message>
    <message id="font.cjk">
        <source>Other Scripts</source>
        <translation>其他文字</translation>
    </message>
    <message id="font.previous">
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message id="font.next">
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message id="font.unicode">
        <source>U+%1</source>
        <translation>U+%1</translation>
    </message>
    <message id="font.glyph_id">
        <source>%1 · Glyph %2</source>
        <translation>%1 · 字形 %2</translation>
    </message>
    <message id="font.no_characters">
        <source>This font covers no characters.</source>
        <translation>此字体不包含任何字符。</translation>
    </message>
</context>
</TS>
