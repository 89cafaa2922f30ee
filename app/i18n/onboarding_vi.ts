<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="onboarding.back">
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message id="onboarding.continue">
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message id="onboarding.defaults.applied">
        <source>Applied</source>
        <translation>Đã áp dụng</translation>
    </message>
    <message id="onboarding.defaults.apply">
        <source>Use Brevix</source>
        <translation>Dùng Brevix</translation>
    </message>
    <message id="onboarding.defaults.examples">
        <source>For example</source>
        <translation>Ví dụ</translation>
    </message>
    <message id="onboarding.defaults.note">
        <source>You can change this any time in Settings.</source>
        <translation>Bạn có thể thay đổi điều này bất cứ lúc nào trong Cài đặt.</translation>
    </message>
    <message id="onboarding.defaults.protect">
        <source>Your other applications stay as they are</source>
        <translation>Các ứng dụng khác của bạn vẫn giữ nguyên</translation>
    </message>
    <message id="onboarding.defaults.protect_detail">
        <source>Brevix changes only the recommended file types.</source>
        <translation>Brevix chỉ thay đổi các loại tập tin được đề xuất.</translation>
    </message>
    <message id="onboarding.defaults.title">
        <source>Open files with Brevix</source>
        <translation>Mở tập tin bằng Brevix</translation>
    </message>
    <message id="onboarding.diagram.detail">
        <source>How a file becomes a preview and an export.</source>
        <translation>Cách một tập tin trở thành bản xem trước và bản xuất.</translation>
    </message>
    <message id="onboarding.diagram.file">
        <source>File</source>
        <translation>Tập tin</translation>
    </message>
    <message id="onboarding.diagram.parse">
        <source>Parse</source>
        <translation>Phân tích</translation>
    </message>
    <message id="onboarding.diagram.preview">
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
    <message id="onboarding.diagram.title">
        <source>Preview pipeline</source>
        <translation>Quy trình xem trước</translation>
    </message>
    <message id="onboarding.finish">
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message id="onboarding.finish_finder">
        <source>Open Thunar</source>
        <translation>Mở Thunar</translation>
    </message>
    <message id="onboarding.later">
        <source>Later</source>
        <translation>Để sau</translation>
    </message>
    <message id="onboarding.leaf.collection">
        <source>HERBARIUM · NO. 12</source>
        <translation>TIÊU BẢN THỰC VẬT · SỐ 12</translation>
    </message>
    <message id="onboarding.leaf.contact">
        <source>ana@cadro.example</source>
        <translation>ana@cadro.example</translation>
    </message>
    <message id="onboarding.leaf.species">
        <source>Ficus lyrata</source>
        <translation>Ficus lyrata</translation>
    </message>
    <message id="onboarding.report.growth">
        <source>Growth ahead of plan</source>
        <translation>Tăng trưởng vượt kế hoạch</translation>
    </message>
    <message id="onboarding.report.label">
        <source>REPORT</source>
        <translation>BÁO CÁO</translation>
    </message>
    <message id="onboarding.report.orders">
        <source>1,284 orders this quarter</source>
        <translation>1.284 đơn hàng trong quý này</translation>
    </message>
    <message id="onboarding.report.quarter">
        <source>Q3 2026</source>
        <translation>Quý 3 năm 2026</translation>
    </message>
    <message id="onboarding.report.refined">
        <source>Q3 sales soar</source>
        <translation>Doanh số quý 3 tăng vọt</translation>
    </message>
    <message id="onboarding.report.title">
        <source>Q3 sales</source>
        <translation>Doanh số quý 3</translation>
    </message>
    <message id="onboarding.sales.east">
        <source>East</source>
        <translation>Đông</translation>
    </message>
    <message id="onboarding.sales.growth">
        <source>Growth</source>
        <translation>Tăng trưởng</translation>
    </message>
    <message id="onboarding.sales.north">
        <source>North</source>
        <translation>Bắc</translation>
    </message>
    <message id="onboarding.sales.orders">
        <source>Orders</source>
        <translation>Đơn hàng</translation>
    </message>
    <message id="onboarding.sales.region">
        <source>Region</source>
        <translation>Khu vực</translation>
    </message>
    <message id="onboarding.sales.revenue">
        <source>Revenue</source>
        <translation>Doanh thu</translation>
    </message>
    <message id="onboarding.sales.south">
        <source>South</source>
        <translation>Nam</translation>
    </message>
    <message id="onboarding.sales.total">
        <source>Total</source>
        <translation>Tổng</translation>
    </message>
    <message id="onboarding.sales.west">
        <source>West</source>
        <translation>Tây</translation>
    </message>
    <message id="onboarding.space.checking">
        <source>Checking that Brevix can read Thunar's file list…</source>
        <translation>Đang kiểm tra xem Brevix có đọc được danh sách tập tin của Thunar không…</translation>
    </message>
    <message id="onboarding.space.enable_detail">
        <source>Brevix is allowed to see the space bar; switch the preview on.</source>
        <translation>Brevix đã được phép nhận phím cách; hãy bật xem trước.</translation>
    </message>
    <message id="onboarding.space.ready_detail">
        <source>Press Space on a file in Thunar to preview it.</source>
        <translation>Nhấn phím cách trên một tập tin trong Thunar để xem trước.</translation>
    </message>
    <message id="onboarding.space.subtitle">
        <source>Select a file in Thunar and press Space. Try it here: Space, Up and Down work.</source>
        <translation>Chọn một tập tin trong Thunar và nhấn phím cách. Thử ngay tại đây: phím cách, mũi tên lên và xuống đều hoạt động.</translation>
    </message>
    <message id="onboarding.space.thunar_apply">
        <source>Use List View</source>
        <translation>Dùng chế độ danh sách</translation>
    </message>
    <message id="onboarding.space.thunar_hint">
        <source>Thunar shows the space-bar preview best in its list view with full paths in the title.</source>
        <translation>Thunar hiển thị xem trước bằng phím cách tốt nhất ở chế độ danh sách, với đường dẫn đầy đủ trên thanh tiêu đề.</translation>
    </message>
    <message id="onboarding.space.title">
        <source>Preview with the space bar</source>
        <translation>Xem trước bằng phím cách</translation>
    </message>
    <message id="onboarding.welcome.title">
        <source>Welcome to Brevix</source>
        <translation>Chào mừng đến với Brevix</translation>
    </message>
    <message id="onboarding.welcome.subtitle">
        <source>Look into any file with the space bar, right from Thunar.</source>
        <translation>Xem nhanh mọi tập tin bằng phím cách, ngay từ Thunar.</translation>
    </message>
    <message id="onboarding.start">
        <source>Get Started</source>
        <translation>Bắt đầu</translation>
    </message>
    <message id="onboarding.tools.cutout">
        <source>Cut Out</source>
        <translation>Tách nền</translation>
    </message>
    <message id="onboarding.tools.mermaid">
        <source>Diagram</source>
        <translation>Sơ đồ</translation>
    </message>
    <message id="onboarding.tools.mosaic">
        <source>Mosaic</source>
        <translation>Khảm</translation>
    </message>
    <message id="onboarding.tools.ocr">
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message id="onboarding.tools.paper">
        <source>Paper</source>
        <translation>Giấy</translation>
    </message>
    <message id="onboarding.tools.reorder">
        <source>Reorder</source>
        <translation>Sắp xếp lại</translation>
    </message>
    <message id="pdf.highlight_short">
        <source>Highlight</source>
        <translation>Tô sáng</translation>
    </message>
    <message id="settings.default_apps.count_fmt">
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message id="welcome.space.ready">
        <source>Space-bar preview is on</source>
        <translation>Đã bật xem trước bằng phím cách</translation>
    </message>
</context>
</TS>
