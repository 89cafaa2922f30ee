<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.cutout.scanning">
        <source>Looking for the subject…</source>
        <translation>Đang tìm chủ thể…</translation>
    </message>
    <message id="image.cutout.done">
        <source>Background removed</source>
        <translation>Đã xóa nền</translation>
    </message>
    <message id="image.cutout.none">
        <source>No subject found</source>
        <translation>Không tìm thấy chủ thể</translation>
    </message>
    <message id="image.cutout.failed">
        <source>The subject could not be cut out.</source>
        <translation>Không thể tách chủ thể.</translation>
    </message>
    <message id="image.export.format">
        <source>Format</source>
        <translation>Định dạng</translation>
    </message>
    <message id="image.export.quality">
        <source>Quality</source>
        <translation>Chất lượng</translation>
    </message>
    <message id="image.export.scale">
        <source>Scale</source>
        <translation>Tỷ lệ</translation>
    </message>
    <message id="image.export.include_overlay">
        <source>Include translated text</source>
        <translation>Kèm văn bản đã dịch</translation>
    </message>
    <message id="image.export.strip_exif">
        <source>Remove metadata</source>
        <translation>Xóa siêu dữ liệu</translation>
    </message>
    <message id="image.export.strip_exif_hint">
        <source>Leaves out camera, location and date details.</source>
        <translation>Bỏ thông tin máy ảnh, vị trí và ngày tháng.</translation>
    </message>
    <message id="image.export.pixel_size">
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message id="image.export.percent">
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message id="image.export.byte_size">
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
</context>
</TS>
