<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="file.size">
        <source>Size</source>
        <translation>Kích thước</translation>
    </message>
    <message id="folder.kind">
        <source>Kind</source>
        <translation>Loại</translation>
    </message>
    <message id="folder.modified">
        <source>Date Modified</source>
        <translation>Ngày sửa đổi</translation>
    </message>
    <message id="folder.name">
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message id="update.action.install">
        <source>Install update</source>
        <translation>Cài đặt bản cập nhật</translation>
    </message>
    <message id="update.badge.dismiss">
        <source>Dismiss</source>
        <translation>Bỏ qua</translation>
    </message>
    <message id="update.badge.installing">
        <source>Installing update…</source>
        <translation>Đang cài đặt bản cập nhật…</translation>
    </message>
    <message id="update.badge.move_apps">
        <source>Move to Applications</source>
        <translation>Chuyển vào thư mục Ứng dụng</translation>
    </message>
    <message id="update.badge.retry">
        <source>Retry update</source>
        <translation>Thử cập nhật lại</translation>
    </message>
    <message id="update.badge.version_fmt">
        <source>Update to %1</source>
        <translation>Cập nhật lên %1</translation>
    </message>
</context>
</TS>
