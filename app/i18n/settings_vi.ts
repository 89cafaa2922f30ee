<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_glim.title">
        <source>Space Bar</source>
        <translation>Phím cách</translation>
    </message>
    <message id="settings.default_apps.title">
        <source>Default Apps</source>
        <translation>Ứng dụng mặc định</translation>
    </message>
    <message id="settings.general.title">
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message id="settings.default_apps.active_badge_fmt">
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message id="settings.version_fmt">
        <source>Version %1</source>
        <translation>Phiên bản %1</translation>
    </message>
    <message id="settings.default_apps.active_subtitle_fmt">
        <source>Brevix opens %1 of these groups with a double-click in Thunar.</source>
        <translation>Brevix mở %1 trong số các nhóm này khi nhấp đúp trong Thunar.</translation>
    </message>
    <message id="settings.default_apps.subtitle_empty">
        <source>Choose which files a double-click in Thunar opens in Brevix.</source>
        <translation>Chọn các tập tin sẽ mở bằng Brevix khi nhấp đúp trong Thunar.</translation>
    </message>
    <message id="settings.set_recommended_default">
        <source>Set Recommended</source>
        <translation>Đặt theo đề xuất</translation>
    </message>
    <message id="settings.default_apps.recommended_title">
        <source>Recommended</source>
        <translation>Đề xuất</translation>
    </message>
    <message id="settings.default_apps.optional_title">
        <source>Optional</source>
        <translation>Tùy chọn</translation>
    </message>
    <message id="settings.default_apps.optional_subtitle">
        <source>These kinds usually have an application of their own. Make Brevix their default only if you prefer it.</source>
        <translation>Các loại này thường có ứng dụng riêng. Chỉ đặt Brevix làm mặc định nếu bạn thích nó hơn.</translation>
    </message>
    <message id="settings.is_default">
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message id="settings.set_default">
        <source>Set as Default</source>
        <translation>Đặt làm mặc định</translation>
    </message>
    <message id="settings.current_app_fmt">
        <source>Opens with %1</source>
        <translation>Mở bằng %1</translation>
    </message>
    <message id="settings.extensions.more_fmt">
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message id="settings.extensions.unclaimed_fmt">
        <source>Not claimed on this system: %1. The MIME database gives these extensions to other kinds of file, so they keep their own application.</source>
        <translation>Không được nhận trên hệ thống này: %1. Cơ sở dữ liệu MIME gán các phần mở rộng này cho loại tập tin khác, nên chúng giữ ứng dụng riêng.</translation>
    </message>
    <message id="settings.applying">
        <source>Applying…</source>
        <translation>Đang áp dụng…</translation>
    </message>
    <message id="settings.applied_success">
        <source>Default applications updated</source>
        <translation>Đã cập nhật ứng dụng mặc định</translation>
    </message>
    <message id="settings.apply_incomplete">
        <source>Some groups still open with another application.</source>
        <translation>Một số nhóm vẫn mở bằng ứng dụng khác.</translation>
    </message>
    <message id="settings.space_intercept.subtitle">
        <source>Press the space bar in Thunar to preview the selected file.</source>
        <translation>Nhấn phím cách trong Thunar để xem trước tập tin đã chọn.</translation>
    </message>
    <message id="settings.space_glim.section_title">
        <source>Space-Bar Preview</source>
        <translation>Xem trước bằng phím cách</translation>
    </message>
    <message id="settings.shortcut.space">
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message id="settings.shortcut.toggle">
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
    <message id="settings.shortcut.up">
        <source>↑</source>
        <translation>↑</translation>
    </message>
    <message id="settings.shortcut.down">
        <source>↓</source>
        <translation>↓</translation>
    </message>
    <message id="settings.shortcut.navigate">
        <source>Move</source>
        <translation>Di chuyển</translation>
    </message>
    <message id="settings.shortcut.command">
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message id="settings.shortcut.e">
        <source>E</source>
        <translation>E</translation>
    </message>
    <message id="settings.shortcut.edit">
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message id="settings.shortcut.escape">
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message id="settings.space_intercept.permission_hint_fmt">
        <source>Brevix needs %1 to see the space bar in Thunar.</source>
        <translation>Brevix cần %1 để nhận phím cách trong Thunar.</translation>
    </message>
    <message id="settings.space_intercept.finding.accessibility_off">
        <source>Accessibility is off, so Brevix cannot see the space bar in Thunar.</source>
        <translation>Trợ năng đang tắt nên Brevix không thể nhận phím cách trong Thunar.</translation>
    </message>
    <message id="settings.space_intercept.finding.turn_on">
        <source>Turn On</source>
        <translation>Bật</translation>
    </message>
    <message id="settings.space_intercept.finding.icon_view">
        <source>Thunar shows icons: use its list view.</source>
        <translation>Thunar đang hiển thị biểu tượng: hãy dùng chế độ danh sách.</translation>
    </message>
    <message id="settings.space_intercept.finding.use_list_view">
        <source>Use List View</source>
        <translation>Dùng chế độ danh sách</translation>
    </message>
    <message id="settings.space_intercept.finding.not_found">
        <source>Open Thunar, so that Brevix can find it.</source>
        <translation>Hãy mở Thunar để Brevix có thể tìm thấy nó.</translation>
    </message>
    <message id="settings.space_intercept.finding.open_thunar">
        <source>Open Thunar</source>
        <translation>Mở Thunar</translation>
    </message>
    <message id="settings.space_intercept.grant">
        <source>Set Up</source>
        <translation>Thiết lập</translation>
    </message>
    <message id="settings.space_intercept.tap_inactive">
        <source>The space bar is not being watched right now.</source>
        <translation>Hiện không theo dõi phím cách.</translation>
    </message>
    <message id="settings.space_intercept.restart_tap">
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message id="settings.thunar.title">
        <source>Thunar</source>
        <translation>Thunar</translation>
    </message>
    <message id="settings.thunar.subtitle">
        <source>The space bar reads the selected file from Thunar's list view and the folder from the full path in its window title. Open Thunar windows take the title at their next folder change.</source>
        <translation>Phím cách đọc tập tin đã chọn từ chế độ danh sách của Thunar và thư mục từ đường dẫn đầy đủ trên tiêu đề cửa sổ. Các cửa sổ Thunar đang mở sẽ nhận tiêu đề ở lần chuyển thư mục tiếp theo.</translation>
    </message>
    <message id="settings.thunar.apply">
        <source>Set Up Thunar</source>
        <translation>Thiết lập Thunar</translation>
    </message>
    <message id="settings.thunar.done">
        <source>Set up</source>
        <translation>Đã thiết lập</translation>
    </message>
    <message id="settings.thunar.missing">
        <source>Thunar's settings cannot be read: xfconf-query is not installed.</source>
        <translation>Không thể đọc cài đặt của Thunar: chưa cài xfconf-query.</translation>
    </message>
    <message id="settings.general.appearance">
        <source>Appearance</source>
        <translation>Giao diện</translation>
    </message>
    <message id="settings.general.behavior">
        <source>Behaviour</source>
        <translation>Hành vi</translation>
    </message>
    <message id="settings.general.updates">
        <source>Updates</source>
        <translation>Cập nhật</translation>
    </message>
    <message id="settings.appearance.title">
        <source>Appearance</source>
        <translation>Giao diện</translation>
    </message>
    <message id="settings.appearance.subtitle">
        <source>Follow the desktop, or keep Brevix light or dark.</source>
        <translation>Theo môi trường làm việc, hoặc giữ Brevix luôn sáng hay tối.</translation>
    </message>
    <message id="settings.language.title">
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message id="settings.language.subtitle">
        <source>The language of menus and settings.</source>
        <translation>Ngôn ngữ của trình đơn và cài đặt.</translation>
    </message>
    <message id="settings.language.relaunch_hint">
        <source>The new language takes effect when Brevix starts again.</source>
        <translation>Ngôn ngữ mới sẽ có hiệu lực khi Brevix khởi động lại.</translation>
    </message>
    <message id="settings.language.relaunch_action">
        <source>Relaunch</source>
        <translation>Khởi chạy lại</translation>
    </message>
    <message id="settings.error.not_saved_fmt">
        <source>Settings could not be saved to %1. Changes last only until Brevix quits.</source>
        <translation>Không thể lưu cài đặt vào %1. Các thay đổi chỉ có hiệu lực đến khi thoát Brevix.</translation>
    </message>
    <message id="settings.notice.set_aside_fmt">
        <source>The settings file could not be read whole; it is kept as %1, and what could be read goes on.</source>
        <translation>Không thể đọc trọn tập tin cài đặt; tập tin được giữ lại dưới tên %1, và phần đọc được vẫn tiếp tục được dùng.</translation>
    </message>
    <message id="settings.launch_at_login.title">
        <source>Open at Login</source>
        <translation>Mở khi đăng nhập</translation>
    </message>
    <message id="settings.launch_at_login.subtitle">
        <source>Start Brevix when you log in, so the space bar works in Thunar at once.</source>
        <translation>Khởi động Brevix khi bạn đăng nhập để phím cách hoạt động ngay trong Thunar.</translation>
    </message>
    <message id="settings.launch_at_login.approval_hint">
        <source>Your desktop must allow Brevix to start at login.</source>
        <translation>Môi trường làm việc của bạn phải cho phép Brevix khởi động khi đăng nhập.</translation>
    </message>
    <message id="settings.launch_at_login.open_login_items">
        <source>Show Entry</source>
        <translation>Hiện mục</translation>
    </message>
    <message id="settings.updates.current_version_fmt">
        <source>Brevix %1</source>
        <translation>Brevix %1</translation>
    </message>
    <message id="settings.updates.status.up_to_date_fmt">
        <source>Up to date · checked at %1</source>
        <translation>Đã cập nhật · kiểm tra lúc %1</translation>
    </message>
    <message id="settings.updates.status.available_fmt">
        <source>Version %1 is available.</source>
        <translation>Đã có phiên bản %1.</translation>
    </message>
    <message id="settings.updates.status.ready_fmt">
        <source>Version %1 is ready to install.</source>
        <translation>Phiên bản %1 đã sẵn sàng để cài đặt.</translation>
    </message>
    <message id="settings.updates.status.installing_fmt">
        <source>Installing version %1…</source>
        <translation>Đang cài đặt phiên bản %1…</translation>
    </message>
    <message id="settings.updates.status.idle">
        <source>Not checked yet.</source>
        <translation>Chưa kiểm tra.</translation>
    </message>
    <message id="settings.updates.status.checking">
        <source>Checking for updates…</source>
        <translation>Đang kiểm tra cập nhật…</translation>
    </message>
    <message id="settings.updates.action.check">
        <source>Check Now</source>
        <translation>Kiểm tra ngay</translation>
    </message>
    <message id="settings.updates.action.checking">
        <source>Checking…</source>
        <translation>Đang kiểm tra…</translation>
    </message>
    <message id="settings.updates.action.install_fmt">
        <source>Install %1</source>
        <translation>Cài đặt %1</translation>
    </message>
    <message id="settings.updates.auto_check.title">
        <source>Check Automatically</source>
        <translation>Tự động kiểm tra</translation>
    </message>
    <message id="settings.updates.auto_check.subtitle">
        <source>Look for a new version in the background, at most every fifteen minutes.</source>
        <translation>Tìm phiên bản mới ở chế độ nền, tối đa mười lăm phút một lần.</translation>
    </message>
    <message id="update.move_apps.short">
        <source>Move Brevix to its installation folder to update it.</source>
        <translation>Chuyển Brevix vào thư mục cài đặt của nó để cập nhật.</translation>
    </message>
    <message id="settings.general.reading">
        <source>Reading</source>
        <translation>Đọc</translation>
    </message>
    <message id="settings.general.support">
        <source>Support</source>
        <translation>Hỗ trợ</translation>
    </message>
    <message id="settings.hide_dock.title">
        <source>Hide from the Taskbar</source>
        <translation>Ẩn khỏi thanh tác vụ</translation>
    </message>
    <message id="settings.hide_dock.subtitle">
        <source>Brevix keeps running in the status area without a taskbar entry.</source>
        <translation>Brevix tiếp tục chạy trong khu vực trạng thái mà không có mục trên thanh tác vụ.</translation>
    </message>
    <message id="settings.reading.swiss">
        <source>Swiss</source>
        <translation>Thụy Sĩ</translation>
    </message>
    <message id="settings.reading.green">
        <source>Green</source>
        <translation>Xanh lục</translation>
    </message>
    <message id="settings.reading.decrease">
        <source>Smaller text</source>
        <translation>Chữ nhỏ hơn</translation>
    </message>
    <message id="settings.reading.increase">
        <source>Larger text</source>
        <translation>Chữ lớn hơn</translation>
    </message>
    <message id="feedback.settings.title">
        <source>Send Feedback</source>
        <translation>Gửi phản hồi</translation>
    </message>
    <message id="feedback.settings.subtitle_fmt">
        <source>Write to %1 with ideas or problems.</source>
        <translation>Viết cho %1 để góp ý tưởng hoặc báo lỗi.</translation>
    </message>
    <message id="feedback.action.send">
        <source>Write</source>
        <translation>Viết</translation>
    </message>
    <message id="settings.website.title">
        <source>Web Site</source>
        <translation>Trang web</translation>
    </message>
    <message id="settings.website.open">
        <source>Visit</source>
        <translation>Truy cập</translation>
    </message>
</context>
</TS>
