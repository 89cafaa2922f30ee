<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.image_decode_failed">
        <source>The image could not be opened. The file may be damaged or in a format that cannot be read.</source>
        <translation>Không thể mở ảnh. Tập tin có thể bị hỏng hoặc ở định dạng không đọc được.</translation>
    </message>
    <message id="error.image_heif_unavailable">
        <source>HEIC and AVIF support cannot be loaded.</source>
        <translation>Không thể tải hỗ trợ HEIC và AVIF.</translation>
    </message>
    <message id="error.image_export_failed">
        <source>The image could not be prepared for export.</source>
        <translation>Không thể chuẩn bị ảnh để xuất.</translation>
    </message>
    <message id="nav.previous">
        <source>Previous</source>
        <translation>Trước</translation>
    </message>
    <message id="nav.next">
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message id="edit.rotate_right">
        <source>Rotate Right</source>
        <translation>Xoay phải</translation>
    </message>
    <message id="image.export.title">
        <source>Export Image</source>
        <translation>Xuất ảnh</translation>
    </message>
    <message id="edit.tool.arrow">
        <source>Arrow</source>
        <translation>Mũi tên</translation>
    </message>
    <message id="edit.tool.rectangle">
        <source>Rectangle</source>
        <translation>Hình chữ nhật</translation>
    </message>
    <message id="edit.tool.pen">
        <source>Pen</source>
        <translation>Bút</translation>
    </message>
    <message id="edit.tool.highlight">
        <source>Highlight</source>
        <translation>Tô sáng</translation>
    </message>
    <message id="edit.tool.mosaic">
        <source>Mosaic</source>
        <translation>Khảm</translation>
    </message>
    <message id="edit.tool.text">
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message id="edit.tool.crop">
        <source>Crop</source>
        <translation>Cắt xén</translation>
    </message>
    <message id="edit.delete_selected">
        <source>Delete Selection</source>
        <translation>Xóa vùng chọn</translation>
    </message>
    <message id="image.tool_options">
        <source>Tool Options</source>
        <translation>Tùy chọn công cụ</translation>
    </message>
    <message id="image.crop.cancel">
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message id="image.crop.apply">
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message id="image.crop.hint">
        <source>Drag on the image to choose the area to keep.</source>
        <translation>Kéo trên ảnh để chọn vùng cần giữ lại.</translation>
    </message>
    <message id="image.crop.done">
        <source>Image cropped</source>
        <translation>Đã cắt xén ảnh</translation>
    </message>
    <message id="%lld × %lld px">
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message id="image.text.placeholder">
        <source>Type text</source>
        <translation>Nhập văn bản</translation>
    </message>
    <message id="image.stroke.thin">
        <source>Thin Line</source>
        <translation>Nét mảnh</translation>
    </message>
    <message id="image.stroke.medium">
        <source>Medium Line</source>
        <translation>Nét vừa</translation>
    </message>
    <message id="image.stroke.thick">
        <source>Thick Line</source>
        <translation>Nét đậm</translation>
    </message>
</context>
</TS>
