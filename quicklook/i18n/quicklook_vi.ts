<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="quicklook.open">
        <source>Open in Brevix</source>
        <translation>Mở trong Brevix</translation>
    </message>
    <message id="quicklook.opening_file">
        <source>Opening %1 in Brevix</source>
        <translation>Đang mở %1 trong Brevix</translation>
    </message>
    <message id="quicklook.records_limit">
        <source>Showing the first records. Open the file in Brevix to see all of it.</source>
        <translation>Đang hiển thị các bản ghi đầu tiên. Mở tập tin trong Brevix để xem toàn bộ.</translation>
    </message>
    <message id="quicklook.table_limit">
        <source>Showing the first %1 rows and %2 columns. Open the file in Brevix to see all of it.</source>
        <translation>Đang hiển thị %1 hàng và %2 cột đầu tiên. Mở tập tin trong Brevix để xem toàn bộ.</translation>
    </message>
    <message id="quicklook.log_limit">
        <source>Showing the start of the log. Open the file in Brevix to see all of it.</source>
        <translation>Đang hiển thị phần đầu nhật ký. Mở tập tin trong Brevix để xem toàn bộ.</translation>
    </message>
    <message id="quicklook.source_limit">
        <source>Showing the start of the file. Open the file in Brevix to see all of it.</source>
        <translation>Đang hiển thị phần đầu tập tin. Mở tập tin trong Brevix để xem toàn bộ.</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>Đã chép</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>Không thể chép văn bản.</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>Bảng trống</translation>
    </message>
    <message id="quicklook.read_only">
        <source>Read-only preview</source>
        <translation>Bản xem trước chỉ đọc</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded size</source>
        <translation>Kích thước giải nén</translation>
    </message>
    <message id="archive.compressed">
        <source>Compressed size</source>
        <translation>Kích thước nén</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous slide</source>
        <translation>Trang chiếu trước</translation>
    </message>
    <message id="presentation.next">
        <source>Next slide</source>
        <translation>Trang chiếu tiếp theo</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as rich text</source>
        <translation>Chép dạng văn bản định dạng</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message id="md.export.pdf">
        <source>Export as PDF…</source>
        <translation>Xuất dạng PDF…</translation>
    </message>
    <message id="md.export.png">
        <source>Export as PNG…</source>
        <translation>Xuất dạng PNG…</translation>
    </message>
    <message id="md.export.html">
        <source>Export as HTML…</source>
        <translation>Xuất dạng HTML…</translation>
    </message>
    <message id="md.export.docx">
        <source>Export as Word document…</source>
        <translation>Xuất dạng tài liệu Word…</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading appearance</source>
        <translation>Giao diện đọc</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message id="quicklook.open_editor">
        <source>Edit in Brevix</source>
        <translation>Sửa trong Brevix</translation>
    </message>
    <message id="quicklook.opening_editor">
        <source>Opening the editor in Brevix</source>
        <translation>Đang mở trình soạn thảo trong Brevix</translation>
    </message>
    <message id="quicklook.showing_save_panel">
        <source>Choose where to save in Brevix</source>
        <translation>Chọn nơi lưu trong Brevix</translation>
    </message>
    <message id="quicklook.opening_browser">
        <source>Opening the link in the browser</source>
        <translation>Đang mở liên kết trong trình duyệt</translation>
    </message>
    <message id="quicklook.markdown_basic">
        <source>Showing a basic rendering. Open the file in Brevix for the full view.</source>
        <translation>Đang hiển thị bản dựng cơ bản. Mở tập tin trong Brevix để xem đầy đủ.</translation>
    </message>
    <message id="quicklook.load_failed">
        <source>Could not preview the file</source>
        <translation>Không thể xem trước tập tin</translation>
    </message>
    <message id="quicklook.needs_app">
        <source>Open the file in Brevix for this.</source>
        <translation>Hãy mở tập tin trong Brevix để làm việc này.</translation>
    </message>
    <message id="quicklook.too_large">
        <source>This file is too large for Quick Look. Open it in Brevix to see all of it.</source>
        <translation>Tập tin này quá lớn để xem nhanh. Mở nó trong Brevix để xem toàn bộ.</translation>
    </message>
    <message id="structure.root">
        <source>Root</source>
        <translation>Gốc</translation>
    </message>
</context>
</TS>
