<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.translate.unsupported_pair">
        <source>This language pair cannot be translated on this computer.</source>
        <translation>Không thể dịch cặp ngôn ngữ này trên máy tính này.</translation>
    </message>
    <message id="image.translate.not_installed">
        <source>The translation data for this language pair is not installed. Install the package %1 to translate it.</source>
        <translation>Chưa cài dữ liệu dịch cho cặp ngôn ngữ này. Hãy cài gói %1 để dịch.</translation>
    </message>
    <message id="image.translate.failed">
        <source>The text could not be translated.</source>
        <translation>Không thể dịch văn bản.</translation>
    </message>
    <message id="image.translate.swap">
        <source>Swap languages</source>
        <translation>Đổi chiều ngôn ngữ</translation>
    </message>
    <message id="image.ocr.scanning">
        <source>Recognizing text…</source>
        <translation>Đang nhận dạng văn bản…</translation>
    </message>
    <message id="image.translate.running">
        <source>Translating…</source>
        <translation>Đang dịch…</translation>
    </message>
    <message id="image.translate.retry">
        <source>Try Again</source>
        <translation>Thử lại</translation>
    </message>
    <message id="pdf.bilingual_drawer">
        <source>Bilingual Drawer</source>
        <translation>Ngăn song ngữ</translation>
    </message>
    <message id="image.translate.source_label">
        <source>Source</source>
        <translation>Nguồn</translation>
    </message>
    <message id="image.overlay.translated">
        <source>Translated</source>
        <translation>Đã dịch</translation>
    </message>
    <message id="pdf.translated">
        <source>Translation</source>
        <translation>Bản dịch</translation>
    </message>
    <message id="image.drawer.tab_ocr">
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message id="image.translate.bilingual">
        <source>Bilingual</source>
        <translation>Song ngữ</translation>
    </message>
    <message id="image.drawer.char_count" numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n ký tự</numerusform>
        </translation>
    </message>
    <message id="image.translate.copy_translated">
        <source>Copy Translation</source>
        <translation>Chép bản dịch</translation>
    </message>
    <message id="image.translate.copy_source">
        <source>Copy Text</source>
        <translation>Chép văn bản</translation>
    </message>
    <message id="image.ocr.empty">
        <source>No text was found in the image.</source>
        <translation>Không tìm thấy văn bản trong ảnh.</translation>
    </message>
</context>
</TS>
