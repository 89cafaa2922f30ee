<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_intercept.needs_permission">
        <source>Needs setup</source>
        <translation>Cần thiết lập</translation>
    </message>
    <message id="settings.space_intercept.checking">
        <source>Checking…</source>
        <translation>Đang kiểm tra…</translation>
    </message>
    <message id="settings.space_intercept.active">
        <source>Active</source>
        <translation>Đang hoạt động</translation>
    </message>
    <message id="settings.space_intercept.off">
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message id="permission.pane.accessibility">
        <source>Accessibility</source>
        <translation>Trợ năng</translation>
    </message>
    <message id="permission.guide.header_title_fmt">
        <source>Set up %1</source>
        <translation>Thiết lập %1</translation>
    </message>
    <message id="permission.guide.step1_fmt">
        <source>Open %1 in your desktop's settings and turn assistive technologies on.</source>
        <translation>Mở %1 trong cài đặt của môi trường làm việc và bật công nghệ hỗ trợ.</translation>
    </message>
    <message id="permission.guide.step2">
        <source>Open folders in Thunar's list view, with the full path in the title.</source>
        <translation>Mở thư mục ở chế độ danh sách của Thunar, với đường dẫn đầy đủ trên tiêu đề.</translation>
    </message>
    <message id="permission.guide.check.x11">
        <source>An X11 session (Wayland is not supported)</source>
        <translation>Phiên X11 (không hỗ trợ Wayland)</translation>
    </message>
    <message id="permission.guide.check.bus">
        <source>The accessibility bus is on</source>
        <translation>Bus trợ năng đang bật</translation>
    </message>
    <message id="permission.guide.check.bus_action">
        <source>Turn on</source>
        <translation>Bật</translation>
    </message>
    <message id="permission.guide.check.thunar">
        <source>Thunar opens folders in the list view, with the full path in the title</source>
        <translation>Thunar mở thư mục ở chế độ danh sách, với đường dẫn đầy đủ trên tiêu đề</translation>
    </message>
    <message id="permission.guide.check.thunar_action">
        <source>Set up Thunar</source>
        <translation>Thiết lập Thunar</translation>
    </message>
    <message id="permission.guide.check.thunar_failed">
        <source>Thunar's settings could not be changed (is xfconf-query installed?).</source>
        <translation>Không thể thay đổi cài đặt của Thunar (đã cài xfconf-query chưa?).</translation>
    </message>
    <message id="permission.guide.check.thunar_restore_failed">
        <source>The list view stays set, but the full path could not be set.</source>
        <translation>Chế độ danh sách vẫn được đặt, nhưng không thể đặt đường dẫn đầy đủ.</translation>
    </message>
    <message id="permission.guide.reopen">
        <source>Open settings again</source>
        <translation>Mở lại cài đặt</translation>
    </message>
    <message id="permission.guide.got_it">
        <source>Got it</source>
        <translation>Đã hiểu</translation>
    </message>
    <message id="permission.guide.granted_title">
        <source>All set</source>
        <translation>Đã xong</translation>
    </message>
    <message id="permission.guide.granted_subtitle">
        <source>The space bar now previews files in Thunar.</source>
        <translation>Giờ phím cách sẽ xem trước tập tin trong Thunar.</translation>
    </message>
    <message id="permission.files.guide.header">
        <source>Allow access to the folder</source>
        <translation>Cho phép truy cập thư mục</translation>
    </message>
    <message id="permission.files.guide.refused">
        <source>Brevix was refused permission to read this folder.</source>
        <translation>Brevix bị từ chối quyền đọc thư mục này.</translation>
    </message>
    <message id="permission.files.guide.sample_folder">
        <source>Documents</source>
        <translation>Tài liệu</translation>
    </message>
    <message id="permission.files.guide.step1">
        <source>Open the folder's permissions in the file manager.</source>
        <translation>Mở phần quyền truy cập của thư mục trong trình quản lý tập tin.</translation>
    </message>
    <message id="permission.files.guide.step2_fmt">
        <source>Give your user read access to “%1”.</source>
        <translation>Cấp cho người dùng của bạn quyền đọc “%1”.</translation>
    </message>
    <message id="permission.files.guide.step2_generic">
        <source>Give your user read access to the folder.</source>
        <translation>Cấp cho người dùng của bạn quyền đọc thư mục.</translation>
    </message>
    <message id="permission.files.guide.granted_title">
        <source>Access granted</source>
        <translation>Đã cấp quyền truy cập</translation>
    </message>
    <message id="permission.files.guide.granted_subtitle">
        <source>Brevix can read the file now.</source>
        <translation>Giờ Brevix đã đọc được tập tin.</translation>
    </message>
</context>
</TS>
