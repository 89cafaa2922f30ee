<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.details">
        <source>%1 · %2 compressed</source>
        <translation>%1 · nén còn %2</translation>
    </message>
    <message id="folder.empty">
        <source>Nothing here</source>
        <translation>Không có gì ở đây</translation>
    </message>
    <message id="font.pangram_text">
        <source>The quick brown fox jumps over the lazy dog</source>
        <translation>Trăm năm trong cõi người ta, chữ tài chữ mệnh khéo là ghét nhau.</translation>
    </message>
    <message id="font.mixed_text">
        <source>Handgloves 0123 &amp; Ærøskøbing — “Quiet” façade</source>
        <translation>Handgloves 0123 &amp; Tiếng Việt — “Yên lặng” ắ ỗ ự đ</translation>
    </message>
    <message id="font.numbers_text">
        <source>0123456789 $€£¥ +−×÷=%</source>
        <translation>0123456789 $€£¥₫ +−×÷=%</translation>
    </message>
    <message id="font.pangram">
        <source>Pangram</source>
        <translation>Câu mẫu</translation>
    </message>
    <message id="font.mixed">
        <source>Mixed</source>
        <translation>Hỗn hợp</translation>
    </message>
    <message id="font.numbers">
        <source>Numbers</source>
        <translation>Chữ số</translation>
    </message>
    <message id="font.type">
        <source>Type something</source>
        <translation>Nhập gì đó</translation>
    </message>
    <message id="font.points">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="font.details">
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message id="font.postscript">
        <source>PostScript Name</source>
        <translation>Tên PostScript</translation>
    </message>
    <message id="font.family">
        <source>Family</source>
        <translation>Họ phông</translation>
    </message>
    <message id="font.face">
        <source>Face</source>
        <translation>Kiểu</translation>
    </message>
    <message id="file.version">
        <source>Version</source>
        <translation>Phiên bản</translation>
    </message>
    <message id="font.glyphs">
        <source>Glyphs</source>
        <translation>Glyph</translation>
    </message>
    <message id="font.designer">
        <source>Designer</source>
        <translation>Nhà thiết kế</translation>
    </message>
    <message id="font.manufacturer">
        <source>Manufacturer</source>
        <translation>Nhà sản xuất</translation>
    </message>
    <message id="font.copyright">
        <source>Copyright</source>
        <translation>Bản quyền</translation>
    </message>
    <message id="font.strikes">
        <source>Bitmap sizes</source>
        <translation>Kích thước bitmap</translation>
    </message>
    <message id="font.strike_sizes">
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message id="font.characters">
        <source>Characters</source>
        <translation>Ký tự</translation>
    </message>
    <message id="font.group">
        <source>Group</source>
        <translation>Nhóm</translation>
    </message>
    <message id="font.latin">
        <source>Latin</source>
        <translation>Latinh</translation>
    </message>
    <message id="font.extended">
        <source>Extended Latin</source>
        <translation>Latinh mở rộng</translation>
    </message>
    <message id="font.currency">
        <source>Numbers &amp; Currency</source>
        <translation>Chữ số và tiền tệ</translation>
    </message>
    <message id="font.symbols">
        <source>Symbols &amp; Punctuation</source>
        <translation>Ký hiệu và dấu câu</translation>
    </message>
    <message id="font.cjk">
        <source>Other Scripts</source>
        <translation>Hệ chữ khác</translation>
    </message>
    <message id="font.previous">
        <source>Previous Page</source>
        <translation>Trang trước</translation>
    </message>
    <message id="font.next">
        <source>Next Page</source>
        <translation>Trang sau</translation>
    </message>
    <message id="font.unicode">
        <source>U+%1</source>
        <translation>U+%1</translation>
    </message>
    <message id="font.glyph_id">
        <source>%1 · Glyph %2</source>
        <translation>%1 · Glyph %2</translation>
    </message>
    <message id="font.no_characters">
        <source>This font covers no characters.</source>
        <translation>Phông chữ này không có ký tự nào.</translation>
    </message>
</context>
</TS>
