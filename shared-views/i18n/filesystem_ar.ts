<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.details">
        <source>%1 · %2 compressed</source>
        <translation>%1 · %2 مضغوط</translation>
    </message>
    <message id="folder.empty">
        <source>Nothing here</source>
        <translation>لا شيء هنا</translation>
    </message>
    <message id="font.pangram_text">
        <source>The quick brown fox jumps over the lazy dog</source>
        <translation>نص حكيم له سر قاطع وذو شأن عظيم مكتوب على ثوب أخضر ومغلف بجلد أزرق</translation>
    </message>
    <message id="font.mixed_text">
        <source>Handgloves 0123 &amp; Ærøskøbing — “Quiet” façade</source>
        <translation>أبجد هوز 0123 &amp; Ærøskøbing — «هادئ» façade</translation>
    </message>
    <message id="font.numbers_text">
        <source>0123456789 $€£¥ +−×÷=%</source>
        <translation>0123456789 $€£¥ +−×÷=%</translation>
    </message>
    <message id="font.pangram">
        <source>Pangram</source>
        <translation>جملة شاملة</translation>
    </message>
    <message id="font.mixed">
        <source>Mixed</source>
        <translation>مختلط</translation>
    </message>
    <message id="font.numbers">
        <source>Numbers</source>
        <translation>الأرقام</translation>
    </message>
    <message id="font.type">
        <source>Type something</source>
        <translation>اكتب شيئًا</translation>
    </message>
    <message id="font.points">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="font.details">
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message id="font.postscript">
        <source>PostScript Name</source>
        <translation>اسم PostScript</translation>
    </message>
    <message id="font.family">
        <source>Family</source>
        <translation>العائلة</translation>
    </message>
    <message id="font.face">
        <source>Face</source>
        <translation>الوجه</translation>
    </message>
    <message id="file.version">
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message id="font.glyphs">
        <source>Glyphs</source>
        <translation>الرموز</translation>
    </message>
    <message id="font.designer">
        <source>Designer</source>
        <translation>المصمم</translation>
    </message>
    <message id="font.manufacturer">
        <source>Manufacturer</source>
        <translation>الشركة المصنعة</translation>
    </message>
    <message id="font.copyright">
        <source>Copyright</source>
        <translation>حقوق النشر</translation>
    </message>
    <message id="font.strikes">
        <source>Bitmap sizes</source>
        <translation>الأحجام النقطية</translation>
    </message>
    <message id="font.strike_sizes">
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message id="font.characters">
        <source>Characters</source>
        <translation>المحارف</translation>
    </message>
    <message id="font.group">
        <source>Group</source>
        <translation>المجموعة</translation>
    </message>
    <message id="font.latin">
        <source>Latin</source>
        <translation>لاتيني</translation>
    </message>
    <message id="font.extended">
        <source>Extended Latin</source>
        <translation>لاتيني موسّع</translation>
    </message>
    <message id="font.currency">
        <source>Numbers &amp; Currency</source>
        <translation>الأرقام والعملات</translation>
    </message>
    <message id="font.symbols">
        <source>Symbols &amp; Punctuation</source>
        <translation>الرموز وعلامات الترقيم</translation>
    </message>
    <message id="font.cjk">
        <source>Other Scripts</source>
        <translation>أنظمة كتابة أخرى</translation>
    </message>
    <message id="font.previous">
        <source>Previous Page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message id="font.next">
        <source>Next Page</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message id="font.unicode">
        <source>U+%1</source>
        <translation>U+%1</translation>
    </message>
    <message id="font.glyph_id">
        <source>%1 · Glyph %2</source>
        <translation>%1 · الرمز %2</translation>
    </message>
    <message id="font.no_characters">
        <source>This font covers no characters.</source>
        <translation>لا يغطي هذا الخط أي محارف.</translation>
    </message>
</context>
</TS>
