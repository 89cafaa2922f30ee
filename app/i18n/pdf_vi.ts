<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.pdf_decode_failed">
        <source>The file could not be read as a PDF document, or it is locked with a password.</source>
        <translation>Không thể đọc tập tin dưới dạng tài liệu PDF, hoặc tài liệu bị khóa bằng mật khẩu.</translation>
    </message>
    <message id="pdf.page_failed">
        <source>This page could not be drawn.</source>
        <translation>Không thể kết xuất trang này.</translation>
    </message>
    <message id="error.pdf_save_failed">
        <source>The PDF document could not be saved.</source>
        <translation>Không thể lưu tài liệu PDF.</translation>
    </message>
    <message id="pdf.signed.save_message">
        <source>This PDF is signed. Saving changes over it breaks its signature: save them as a copy to keep the signed file as it is.</source>
        <translation>PDF này đã được ký. Lưu đè thay đổi sẽ làm hỏng chữ ký: hãy lưu thành bản sao để giữ nguyên tập tin đã ký.</translation>
    </message>
    <message id="pdf.signed.copy_name">
        <source>%1 (edited)</source>
        <translation>%1 (đã sửa)</translation>
    </message>
    <message id="error.pdf_export_failed">
        <source>The page could not be exported as an image.</source>
        <translation>Không thể xuất trang thành ảnh.</translation>
    </message>
    <message id="pdf.rotate">
        <source>Rotate</source>
        <translation>Xoay</translation>
    </message>
    <message id="pdf.rotate_page">
        <source>Rotate page</source>
        <translation>Xoay trang</translation>
    </message>
    <message id="pdf.earlier">
        <source>Earlier</source>
        <translation>Lên trước</translation>
    </message>
    <message id="pdf.move_up">
        <source>Move page up</source>
        <translation>Đưa trang lên</translation>
    </message>
    <message id="pdf.later">
        <source>Later</source>
        <translation>Xuống sau</translation>
    </message>
    <message id="pdf.move_down">
        <source>Move page down</source>
        <translation>Đưa trang xuống</translation>
    </message>
    <message id="pdf.delete_page_short">
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message id="pdf.delete_page">
        <source>Delete page</source>
        <translation>Xóa trang</translation>
    </message>
    <message id="pdf.merge_short">
        <source>Merge</source>
        <translation>Gộp</translation>
    </message>
    <message id="pdf.merge">
        <source>Append pages from PDF files…</source>
        <translation>Thêm trang từ tập tin PDF…</translation>
    </message>
    <message id="pdf.export_short">
        <source>Image</source>
        <translation>Ảnh</translation>
    </message>
    <message id="pdf.export_page_image">
        <source>Save page as image…</source>
        <translation>Lưu trang thành ảnh…</translation>
    </message>
    <message id="pdf.pages">
        <source>Pages</source>
        <translation>Trang</translation>
    </message>
    <message id="pdf.page_actions">
        <source>Page actions</source>
        <translation>Thao tác trang</translation>
    </message>
    <message id="status.pdf_merged">
        <source>Pages appended</source>
        <translation>Đã thêm trang</translation>
    </message>
</context>
</TS>
