<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.file_not_found">
        <source>The file could not be found. It may have been moved or deleted.</source>
        <translation>Không tìm thấy tập tin. Có thể nó đã bị di chuyển hoặc xóa.</translation>
    </message>
    <message id="file.save_name_not_utf8">
        <source>This file's name is not UTF-8, so it cannot be saved in place. Use Save As to save it under a new name.</source>
        <translation>Tên tập tin này không phải UTF-8 nên không thể lưu đè. Hãy dùng Lưu thành để lưu dưới tên mới.</translation>
    </message>
    <message id="file.watch_failed">
        <source>Changes made to this file by other programs will not be noticed.</source>
        <translation>Các thay đổi do chương trình khác thực hiện trên tập tin này sẽ không được phát hiện.</translation>
    </message>
    <message id="folder.desktop">
        <source>Desktop</source>
        <translation>Màn hình nền</translation>
    </message>
    <message id="folder.documents">
        <source>Documents</source>
        <translation>Tài liệu</translation>
    </message>
    <message id="folder.downloads">
        <source>Downloads</source>
        <translation>Tải về</translation>
    </message>
</context>
</TS>
