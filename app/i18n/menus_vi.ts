<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.up_to_date.title">
        <source>You're up to date!</source>
        <translation>Bạn đang dùng bản mới nhất!</translation>
    </message>
    <message id="update.up_to_date.message_fmt">
        <source>Brevix %1 is currently the newest version available.</source>
        <translation>Brevix %1 hiện là phiên bản mới nhất.</translation>
    </message>
    <message id="update.move_apps.title">
        <source>Brevix can't update itself here</source>
        <translation>Brevix không thể tự cập nhật tại đây</translation>
    </message>
    <message id="update.move_apps.message">
        <source>Brevix is installed in a folder you cannot write to, such as a system package. Update it with the package manager that installed it, or install a copy in a folder you own.</source>
        <translation>Brevix được cài trong một thư mục bạn không có quyền ghi, chẳng hạn một gói hệ thống. Hãy cập nhật bằng trình quản lý gói đã cài nó, hoặc cài một bản sao vào thư mục của bạn.</translation>
    </message>
    <message id="update.move_apps.open_folder">
        <source>Open Installation Folder</source>
        <translation>Mở thư mục cài đặt</translation>
    </message>
    <message id="action.settings">
        <source>Settings…</source>
        <translation>Cài đặt…</translation>
    </message>
    <message id="menu.onboarding">
        <source>Welcome Tour…</source>
        <translation>Tham quan giới thiệu…</translation>
    </message>
    <message id="update.menu.check">
        <source>Check for Updates…</source>
        <translation>Kiểm tra cập nhật…</translation>
    </message>
    <message id="feedback.menu.title">
        <source>Send Feedback…</source>
        <translation>Gửi phản hồi…</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Brevix</source>
        <translation>Thoát Brevix</translation>
    </message>
    <message id="menu.file">
        <source>File</source>
        <translation>Tập tin</translation>
    </message>
    <message id="menu.edit">
        <source>Edit</source>
        <translation>Chỉnh sửa</translation>
    </message>
    <message id="action.open_file">
        <source>Open…</source>
        <translation>Mở…</translation>
    </message>
    <message id="action.save">
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message id="action.save_as">
        <source>Save As…</source>
        <translation>Lưu thành…</translation>
    </message>
    <message id="action.reveal_in_finder">
        <source>Show in Files</source>
        <translation>Hiện trong trình quản lý tập tin</translation>
    </message>
    <message id="menu.close_window">
        <source>Close Window</source>
        <translation>Đóng cửa sổ</translation>
    </message>
    <message id="edit.undo">
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message id="edit.redo">
        <source>Redo</source>
        <translation>Làm lại</translation>
    </message>
    <message id="edit.cut">
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message id="edit.copy">
        <source>Copy</source>
        <translation>Chép</translation>
    </message>
    <message id="edit.paste">
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message id="edit.select_all">
        <source>Select All</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message id="update.menu.move_apps">
        <source>Update Brevix…</source>
        <translation>Cập nhật Brevix…</translation>
    </message>
    <message id="update.menu.retry_fmt">
        <source>Retry Update to %1</source>
        <translation>Thử lại cập nhật lên %1</translation>
    </message>
    <message id="update.menu.install_fmt">
        <source>Install Update %1</source>
        <translation>Cài đặt bản cập nhật %1</translation>
    </message>
    <message id="menu.recent_files">
        <source>Recent Files</source>
        <translation>Tập tin gần đây</translation>
    </message>
    <message id="action.cancel">
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message id="update.progress.title">
        <source>Software Update</source>
        <translation>Cập nhật phần mềm</translation>
    </message>
    <message id="update.progress.checking">
        <source>Checking for updates…</source>
        <translation>Đang kiểm tra cập nhật…</translation>
    </message>
    <message id="update.progress.downloading">
        <source>Downloading the update…</source>
        <translation>Đang tải bản cập nhật…</translation>
    </message>
    <message id="update.progress.extracting">
        <source>Checking and unpacking the update…</source>
        <translation>Đang kiểm tra và giải nén bản cập nhật…</translation>
    </message>
    <message id="update.progress.installing">
        <source>Installing the update…</source>
        <translation>Đang cài đặt bản cập nhật…</translation>
    </message>
    <message id="update.progress.failed">
        <source>The update failed.</source>
        <translation>Cập nhật thất bại.</translation>
    </message>
</context>
</TS>
