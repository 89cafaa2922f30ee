<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.export">
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message id="action.close">
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message id="preview.unsupported_hint">
        <source>Brevix cannot show this kind of file. You can open it in the file manager.</source>
        <translation>Brevix không thể hiển thị loại tập tin này. Bạn có thể mở nó trong trình quản lý tập tin.</translation>
    </message>
    <message id="preview.welcome_hint">
        <source>Open a file or drop one here to preview it.</source>
        <translation>Mở một tập tin hoặc thả tập tin vào đây để xem trước.</translation>
    </message>
    <message id="preview.open_file">
        <source>Open File…</source>
        <translation>Mở tập tin…</translation>
    </message>
    <message id="permission.files.denied_title_fmt">
        <source>Brevix cannot read “%1”</source>
        <translation>Brevix không thể đọc “%1”</translation>
    </message>
    <message id="permission.files.denied_title_generic">
        <source>Brevix cannot read this folder</source>
        <translation>Brevix không thể đọc thư mục này</translation>
    </message>
    <message id="permission.files.denied_detail">
        <source>The permissions of this location do not let Brevix read the file. Change them in the file manager and the preview opens by itself.</source>
        <translation>Quyền truy cập của vị trí này không cho phép Brevix đọc tập tin. Hãy thay đổi quyền trong trình quản lý tập tin, bản xem trước sẽ tự mở.</translation>
    </message>
    <message id="permission.files.open_settings">
        <source>Show Folder</source>
        <translation>Hiện thư mục</translation>
    </message>
    <message id="permission.files.retry">
        <source>Try Again</source>
        <translation>Thử lại</translation>
    </message>
    <message id="file.external.modified">
        <source>This file was changed by another application.</source>
        <translation>Tập tin này đã bị một ứng dụng khác thay đổi.</translation>
    </message>
    <message id="file.external.deleted">
        <source>This file was deleted or moved by another application.</source>
        <translation>Tập tin này đã bị một ứng dụng khác xóa hoặc di chuyển.</translation>
    </message>
    <message id="file.external.reload">
        <source>Reload</source>
        <translation>Tải lại</translation>
    </message>
    <message id="file.external.keep">
        <source>Keep My Version</source>
        <translation>Giữ bản của tôi</translation>
    </message>
    <message id="status.unsaved_changes">
        <source>Unsaved changes</source>
        <translation>Thay đổi chưa lưu</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Đã xảy ra lỗi</translation>
    </message>
    <message id="archive.temporary">
        <source>Temporary copy from an archive</source>
        <translation>Bản sao tạm thời từ tập tin nén</translation>
    </message>
    <message id="table.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>%1 hàng × %2 cột</translation>
    </message>
    <message id="table.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1 hàng × %2 cột</translation>
    </message>
    <message id="table.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>%1 hàng × %2 cột</translation>
    </message>
    <message id="table.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1 hàng × %2 cột</translation>
    </message>
</context>
</TS>
