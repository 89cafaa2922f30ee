<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.mosaic.smart">
        <source>Smart Mosaic</source>
        <translation>Khảm thông minh</translation>
    </message>
    <message id="image.mosaic.scanning">
        <source>Scanning…</source>
        <translation>Đang quét…</translation>
    </message>
    <message id="image.mosaic.smart_hint">
        <source>Find and mask personal details such as e-mail addresses, phone numbers, faces and codes</source>
        <translation>Tìm và che thông tin cá nhân như địa chỉ email, số điện thoại, khuôn mặt và mã</translation>
    </message>
    <message id="image.mosaic.style_pixel">
        <source>Pixelate</source>
        <translation>Điểm ảnh hóa</translation>
    </message>
    <message id="image.mosaic.style_blur">
        <source>Blur</source>
        <translation>Làm mờ</translation>
    </message>
    <message id="image.mosaic.fine">
        <source>Fine</source>
        <translation>Mịn</translation>
    </message>
    <message id="image.mosaic.medium">
        <source>Medium</source>
        <translation>Vừa</translation>
    </message>
    <message id="image.mosaic.coarse">
        <source>Coarse</source>
        <translation>Thô</translation>
    </message>
    <message id="image.mosaic.none_found">
        <source>No sensitive content found</source>
        <translation>Không tìm thấy nội dung nhạy cảm</translation>
    </message>
    <message id="image.mosaic.found_count">
        <source>Found %1 sensitive areas</source>
        <translation>Tìm thấy %1 vùng nhạy cảm</translation>
    </message>
    <message id="error.smart_mosaic_failed">
        <source>The image could not be scanned for sensitive content.</source>
        <translation>Không thể quét nội dung nhạy cảm trong ảnh.</translation>
    </message>
</context>
</TS>
