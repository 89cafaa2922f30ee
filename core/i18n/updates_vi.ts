<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.error.cancelled">
        <source>The update was cancelled.</source>
        <translation>Đã hủy cập nhật.</translation>
    </message>
    <message id="update.error.download">
        <source>The update could not be downloaded.</source>
        <translation>Không thể tải bản cập nhật.</translation>
    </message>
    <message id="update.error.extract">
        <source>The downloaded update could not be unpacked and was not installed.</source>
        <translation>Không thể giải nén bản cập nhật đã tải nên bản cập nhật chưa được cài đặt.</translation>
    </message>
    <message id="update.error.feed_corrupt">
        <source>The update information could not be read.</source>
        <translation>Không thể đọc thông tin cập nhật.</translation>
    </message>
    <message id="update.error.install">
        <source>The update could not be installed. Brevix was left as it was.</source>
        <translation>Không thể cài đặt bản cập nhật. Brevix vẫn được giữ nguyên.</translation>
    </message>
    <message id="update.error.location">
        <source>Brevix cannot update itself in the folder it is installed in.</source>
        <translation>Brevix không thể tự cập nhật trong thư mục nó được cài đặt.</translation>
    </message>
    <message id="update.error.network">
        <source>The update server could not be reached.</source>
        <translation>Không thể kết nối đến máy chủ cập nhật.</translation>
    </message>
    <message id="update.error.no_update">
        <source>No update is available.</source>
        <translation>Không có bản cập nhật nào.</translation>
    </message>
    <message id="update.error.not_configured">
        <source>Software updates are not set up for this copy of Brevix.</source>
        <translation>Bản Brevix này chưa được thiết lập cập nhật phần mềm.</translation>
    </message>
    <message id="update.error.relaunch">
        <source>The update was installed, but Brevix could not restart. Quit and open Brevix again.</source>
        <translation>Đã cài đặt bản cập nhật nhưng Brevix không thể khởi động lại. Hãy thoát và mở lại Brevix.</translation>
    </message>
    <message id="update.error.signature">
        <source>The downloaded update is not signed by Brevix's developers and was not installed.</source>
        <translation>Bản cập nhật đã tải không được các nhà phát triển Brevix ký nên chưa được cài đặt.</translation>
    </message>
    <message id="update.error.validation">
        <source>The downloaded update is not a complete copy of Brevix and was not installed.</source>
        <translation>Bản cập nhật đã tải không phải là bản Brevix hoàn chỉnh nên chưa được cài đặt.</translation>
    </message>
</context>
</TS>
