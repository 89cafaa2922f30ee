<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="%@ · %lldpx">
        <source>%1 · %2px</source>
        <translation>%1 · %2px</translation>
    </message>
    <message id="action.open_in_browser">
        <source>Open in Browser</source>
        <translation>Mở trong trình duyệt</translation>
    </message>
    <message id="action.reload">
        <source>Reload</source>
        <translation>Tải lại</translation>
    </message>
    <message id="audio.bit_rate">
        <source>Bit Rate</source>
        <translation>Tốc độ bit</translation>
    </message>
    <message id="audio.channels">
        <source>Channels</source>
        <translation>Kênh</translation>
    </message>
    <message id="audio.export.title">
        <source>Export Audio</source>
        <translation>Xuất âm thanh</translation>
    </message>
    <message id="audio.format">
        <source>Format</source>
        <translation>Định dạng</translation>
    </message>
    <message id="audio.info">
        <source>Audio Info</source>
        <translation>Thông tin âm thanh</translation>
    </message>
    <message id="audio.sample_rate">
        <source>Sample Rate</source>
        <translation>Tần số lấy mẫu</translation>
    </message>
    <message id="file.copy_path">
        <source>Copy Path</source>
        <translation>Chép đường dẫn</translation>
    </message>
    <message id="file.more">
        <source>More</source>
        <translation>Thêm</translation>
    </message>
    <message id="html.copy_png">
        <source>Copy as PNG</source>
        <translation>Chép dạng PNG</translation>
    </message>
    <message id="html.copy_source">
        <source>Copy Source</source>
        <translation>Chép mã nguồn</translation>
    </message>
    <message id="html.export">
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message id="html.save_png">
        <source>Save as PNG…</source>
        <translation>Lưu dạng PNG…</translation>
    </message>
    <message id="html.source">
        <source>Show Source</source>
        <translation>Hiện mã nguồn</translation>
    </message>
    <message id="html.viewport">
        <source>Viewport</source>
        <translation>Khung nhìn</translation>
    </message>
    <message id="image.action.copy_png_plain">
        <source>Copy as PNG</source>
        <translation>Chép dạng PNG</translation>
    </message>
    <message id="image.action.cutout">
        <source>Cut Out Subject</source>
        <translation>Tách chủ thể</translation>
    </message>
    <message id="image.action.cutout_short">
        <source>Cut Out</source>
        <translation>Tách nền</translation>
    </message>
    <message id="image.action.filmstrip_hide">
        <source>Hide Filmstrip</source>
        <translation>Ẩn dải phim</translation>
    </message>
    <message id="image.action.filmstrip_show">
        <source>Show Filmstrip</source>
        <translation>Hiện dải phim</translation>
    </message>
    <message id="image.action.ocr">
        <source>Recognize Text</source>
        <translation>Nhận dạng văn bản</translation>
    </message>
    <message id="image.action.ocr_short">
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message id="image.action.original">
        <source>Original</source>
        <translation>Gốc</translation>
    </message>
    <message id="image.backdrop.adaptive">
        <source>Adaptive</source>
        <translation>Thích ứng</translation>
    </message>
    <message id="image.backdrop.checkerboard">
        <source>Checkerboard</source>
        <translation>Ô bàn cờ</translation>
    </message>
    <message id="image.backdrop.dark">
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message id="image.backdrop.light">
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message id="image.backdrop.title">
        <source>Backdrop</source>
        <translation>Phông nền</translation>
    </message>
    <message id="image.translate.action">
        <source>Translate</source>
        <translation>Dịch</translation>
    </message>
    <message id="image.translate.title">
        <source>Translate Image</source>
        <translation>Dịch ảnh</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as Rich Text</source>
        <translation>Chép dạng văn bản định dạng</translation>
    </message>
    <message id="md.export.docx">
        <source>Word Document</source>
        <translation>Tài liệu Word</translation>
    </message>
    <message id="md.export.html">
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message id="md.export.pdf">
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message id="md.export.png">
        <source>PNG Image</source>
        <translation>Ảnh PNG</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message id="media.duration">
        <source>Duration</source>
        <translation>Thời lượng</translation>
    </message>
    <message id="media.export.full_duration">
        <source>Full length</source>
        <translation>Toàn bộ</translation>
    </message>
    <message id="media.export.save">
        <source>Save…</source>
        <translation>Lưu…</translation>
    </message>
    <message id="media.mute">
        <source>Mute</source>
        <translation>Tắt tiếng</translation>
    </message>
    <message id="media.speed">
        <source>Speed</source>
        <translation>Tốc độ</translation>
    </message>
    <message id="media.unmute">
        <source>Unmute</source>
        <translation>Bật tiếng</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message id="mode.preview">
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
    <message id="quickglim.open_window">
        <source>Open in Window</source>
        <translation>Mở trong cửa sổ</translation>
    </message>
    <message id="video.edit.strip_audio">
        <source>Remove audio track</source>
        <translation>Gỡ rãnh âm thanh</translation>
    </message>
    <message id="video.export.title">
        <source>Export Clip</source>
        <translation>Xuất đoạn phim</translation>
    </message>
    <message id="video.export_clip">
        <source>Export Clip…</source>
        <translation>Xuất đoạn phim…</translation>
    </message>
    <message id="video.frame">
        <source>Frame</source>
        <translation>Khung hình</translation>
    </message>
    <message id="video.frame.annotate">
        <source>Annotate Frame</source>
        <translation>Chú thích khung hình</translation>
    </message>
    <message id="video.frame.copy">
        <source>Copy Frame</source>
        <translation>Chép khung hình</translation>
    </message>
    <message id="video.frame.save">
        <source>Save Frame…</source>
        <translation>Lưu khung hình…</translation>
    </message>
</context>
</TS>
