<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="welcome.hero.code">
        <source>Review code</source>
        <translation>Xem lại mã</translation>
    </message>
    <message id="welcome.hero.image">
        <source>Cut out images</source>
        <translation>Tách nền ảnh</translation>
    </message>
    <message id="welcome.hero.markdown">
        <source>Render Markdown</source>
        <translation>Hiển thị Markdown</translation>
    </message>
    <message id="welcome.hero.media">
        <source>Trim media</source>
        <translation>Cắt gọn đa phương tiện</translation>
    </message>
    <message id="welcome.hero.pdf">
        <source>Edit PDFs</source>
        <translation>Sửa PDF</translation>
    </message>
    <message id="welcome.hero.table">
        <source>Rearrange tables</source>
        <translation>Sắp xếp lại bảng</translation>
    </message>
    <message id="feedback.footer.title">
        <source>Send feedback</source>
        <translation>Gửi phản hồi</translation>
    </message>
    <message id="onboarding.space.enable">
        <source>Turn on space-bar preview</source>
        <translation>Bật xem trước bằng phím cách</translation>
    </message>
    <message id="welcome.drop.subtitle">
        <source>Release to preview it here</source>
        <translation>Thả ra để xem trước tại đây</translation>
    </message>
    <message id="welcome.drop.title">
        <source>Drop a file to open it</source>
        <translation>Thả một tập tin để mở</translation>
    </message>
    <message id="welcome.guide.arrows_detail">
        <source>Move to the next or previous file</source>
        <translation>Chuyển đến tập tin tiếp theo hoặc trước đó</translation>
    </message>
    <message id="welcome.guide.drop_detail">
        <source>Drop a file here or choose one</source>
        <translation>Thả một tập tin vào đây hoặc chọn một tập tin</translation>
    </message>
    <message id="welcome.guide.drop_key">
        <source>Drop</source>
        <translation>Thả</translation>
    </message>
    <message id="welcome.guide.edit_detail">
        <source>Edit the file in place</source>
        <translation>Sửa tập tin tại chỗ</translation>
    </message>
    <message id="welcome.guide.ready">
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message id="welcome.guide.space_detail">
        <source>Preview the selected file in Thunar</source>
        <translation>Xem trước tập tin đã chọn trong Thunar</translation>
    </message>
    <message id="welcome.guide.title">
        <source>Shortcuts</source>
        <translation>Phím tắt</translation>
    </message>
    <message id="welcome.open_finder">
        <source>Open the file manager</source>
        <translation>Mở trình quản lý tập tin</translation>
    </message>
    <message id="welcome.quickstart.defaults">
        <source>Default app</source>
        <translation>Ứng dụng mặc định</translation>
    </message>
    <message id="welcome.quickstart.defaults_detail">
        <source>Open files with Brevix by default</source>
        <translation>Mặc định mở tập tin bằng Brevix</translation>
    </message>
    <message id="welcome.quickstart.setup">
        <source>Set up</source>
        <translation>Thiết lập</translation>
    </message>
    <message id="welcome.quickstart.space_detail">
        <source>Press space in Thunar to preview</source>
        <translation>Nhấn phím cách trong Thunar để xem trước</translation>
    </message>
    <message id="welcome.quickstart.title">
        <source>Quick start</source>
        <translation>Bắt đầu nhanh</translation>
    </message>
    <message id="welcome.ready.subtitle">
        <source>Select a file in Thunar and press the space bar.</source>
        <translation>Chọn một tập tin trong Thunar và nhấn phím cách.</translation>
    </message>
    <message id="welcome.recent.clear">
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message id="welcome.recent.open">
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message id="welcome.recent.remove">
        <source>Remove from Recents</source>
        <translation>Xóa khỏi danh sách gần đây</translation>
    </message>
    <message id="welcome.recent.title">
        <source>RECENT FILES</source>
        <translation>TẬP TIN GẦN ĐÂY</translation>
    </message>
    <message id="welcome.setup.active_count_fmt">
        <source>Opens %1 kinds of files</source>
        <translation>Mở %1 loại tập tin</translation>
    </message>
    <message id="welcome.setup.allow">
        <source>Allow</source>
        <translation>Cho phép</translation>
    </message>
    <message id="welcome.setup.checking">
        <source>Checking…</source>
        <translation>Đang kiểm tra…</translation>
    </message>
    <message id="welcome.setup.enable">
        <source>Turn on</source>
        <translation>Bật</translation>
    </message>
    <message id="welcome.setup.enabled">
        <source>On</source>
        <translation>Đang bật</translation>
    </message>
    <message id="welcome.setup.progress_fmt">
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message id="welcome.unready.subtitle">
        <source>Turn on the space-bar preview to look into files from Thunar.</source>
        <translation>Bật xem trước bằng phím cách để xem nội dung tập tin từ Thunar.</translation>
    </message>
</context>
</TS>
