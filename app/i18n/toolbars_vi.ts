<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.open_with">
        <source>Open With</source>
        <translation>Mở bằng</translation>
    </message>
    <message id="action.open_with_app">
        <source>Open with %1</source>
        <translation>Mở bằng %1</translation>
    </message>
    <message id="action.share">
        <source>Share</source>
        <translation>Chia sẻ</translation>
    </message>
    <message id="archive.all">
        <source>Extract All</source>
        <translation>Giải nén tất cả</translation>
    </message>
    <message id="bundle.cancel_hash">
        <source>Stop Checksum</source>
        <translation>Dừng tính mã kiểm tra</translation>
    </message>
    <message id="bundle.hash">
        <source>Checksum</source>
        <translation>Mã kiểm tra</translation>
    </message>
    <message id="editor.source">
        <source>Source</source>
        <translation>Mã nguồn</translation>
    </message>
    <message id="env.add">
        <source>Add Entry</source>
        <translation>Thêm mục</translation>
    </message>
    <message id="env.hide">
        <source>Hide Values</source>
        <translation>Ẩn giá trị</translation>
    </message>
    <message id="env.show">
        <source>Show Values</source>
        <translation>Hiện giá trị</translation>
    </message>
    <message id="file.no_apps">
        <source>No Applications</source>
        <translation>Không có ứng dụng</translation>
    </message>
    <message id="find.filter">
        <source>Filter</source>
        <translation>Lọc</translation>
    </message>
    <message id="find.next">
        <source>Next Match</source>
        <translation>Kết quả tiếp theo</translation>
    </message>
    <message id="find.previous">
        <source>Previous Match</source>
        <translation>Kết quả trước</translation>
    </message>
    <message id="find.search">
        <source>Find</source>
        <translation>Tìm</translation>
    </message>
    <message id="folder.grid_mode">
        <source>Grid</source>
        <translation>Lưới</translation>
    </message>
    <message id="folder.list_mode">
        <source>List</source>
        <translation>Danh sách</translation>
    </message>
    <message id="folder.readme">
        <source>Read Me</source>
        <translation>Đọc tôi</translation>
    </message>
    <message id="font.book">
        <source>Open in Font Manager</source>
        <translation>Mở trong trình quản lý phông chữ</translation>
    </message>
    <message id="font.install">
        <source>Install</source>
        <translation>Cài đặt</translation>
    </message>
    <message id="log.follow">
        <source>Follow End of Log</source>
        <translation>Theo dõi cuối nhật ký</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading Appearance</source>
        <translation>Giao diện đọc</translation>
    </message>
    <message id="pdf.appearance">
        <source>Reading Tint</source>
        <translation>Tông màu đọc</translation>
    </message>
    <message id="pdf.paper.green">
        <source>Green</source>
        <translation>Xanh lục</translation>
    </message>
    <message id="pdf.paper.night">
        <source>Night</source>
        <translation>Ban đêm</translation>
    </message>
    <message id="pdf.paper.sepia">
        <source>Sepia</source>
        <translation>Nâu đỏ</translation>
    </message>
    <message id="pdf.paper.swiss">
        <source>White</source>
        <translation>Trắng</translation>
    </message>
    <message id="pdf.sidebar">
        <source>Sidebar</source>
        <translation>Thanh bên</translation>
    </message>
    <message id="pdf.translate">
        <source>Translate</source>
        <translation>Dịch</translation>
    </message>
    <message id="presentation.next">
        <source>Next Slide</source>
        <translation>Trang chiếu tiếp theo</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous Slide</source>
        <translation>Trang chiếu trước</translation>
    </message>
    <message id="presentation.thumbnails">
        <source>Slide Thumbnails</source>
        <translation>Hình thu nhỏ trang chiếu</translation>
    </message>
    <message id="rich.copy">
        <source>Copy</source>
        <translation>Chép</translation>
    </message>
    <message id="rich.copy_rich_text">
        <source>Copy Rich Text</source>
        <translation>Chép văn bản định dạng</translation>
    </message>
    <message id="rich.copy_text">
        <source>Copy Text</source>
        <translation>Chép văn bản</translation>
    </message>
    <message id="rich.export">
        <source>Export PDF</source>
        <translation>Xuất PDF</translation>
    </message>
    <message id="share.copy_file">
        <source>Copy File</source>
        <translation>Chép tập tin</translation>
    </message>
    <message id="share.copy_path">
        <source>Copy Path</source>
        <translation>Chép đường dẫn</translation>
    </message>
    <message id="share.email">
        <source>Send by E-mail</source>
        <translation>Gửi qua email</translation>
    </message>
    <message id="sheet.export">
        <source>Export Sheet</source>
        <translation>Xuất trang tính</translation>
    </message>
    <message id="structure.copy_formatted">
        <source>Copy Formatted JSON</source>
        <translation>Chép JSON đã định dạng</translation>
    </message>
    <message id="structure.format">
        <source>Format</source>
        <translation>Định dạng</translation>
    </message>
    <message id="structure.minify">
        <source>Minify</source>
        <translation>Thu gọn</translation>
    </message>
    <message id="structure.raw">
        <source>Raw</source>
        <translation>Thô</translation>
    </message>
    <message id="structure.tree">
        <source>Tree</source>
        <translation>Cây</translation>
    </message>
    <message id="table.add_row">
        <source>Add Row</source>
        <translation>Thêm hàng</translation>
    </message>
    <message id="table.copy_json">
        <source>Copy as JSON</source>
        <translation>Chép dạng JSON</translation>
    </message>
    <message id="table.copy_markdown">
        <source>Copy as Markdown</source>
        <translation>Chép dạng Markdown</translation>
    </message>
    <message id="table.delete_row">
        <source>Delete Rows</source>
        <translation>Xóa hàng</translation>
    </message>
    <message id="table.json">
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message id="table.markdown">
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message id="zoom.fit">
        <source>Zoom to Fit</source>
        <translation>Vừa khít</translation>
    </message>
    <message id="zoom.in">
        <source>Zoom In</source>
        <translation>Phóng to</translation>
    </message>
    <message id="zoom.out">
        <source>Zoom Out</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message id="file.apps_finding">
        <source>Finding Applications…</source>
        <translation>Đang tìm ứng dụng…</translation>
    </message>
</context>
</TS>
