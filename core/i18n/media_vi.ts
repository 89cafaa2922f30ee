<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="media.format_not_recognized">
        <source>The file is not a media file that can be played.</source>
        <translation>Tập tin không phải là tập tin đa phương tiện có thể phát.</translation>
    </message>
    <message id="media.export_failed">
        <source>The clip could not be exported.</source>
        <translation>Không thể xuất đoạn phim.</translation>
    </message>
    <message id="media.decode_failed">
        <source>The media could not be decoded.</source>
        <translation>Không thể giải mã tập tin đa phương tiện.</translation>
    </message>
    <message id="media.invalid_source">
        <source>The requested time is not a valid position in the media.</source>
        <translation>Thời điểm yêu cầu không phải là vị trí hợp lệ trong tập tin đa phương tiện.</translation>
    </message>
    <message id="media.decoder_not_found">
        <source>No decoder is available for this media.</source>
        <translation>Không có bộ giải mã cho tập tin đa phương tiện này.</translation>
    </message>
    <message id="media.libraries_unavailable">
        <source>The media libraries cannot be loaded.</source>
        <translation>Không thể tải các thư viện đa phương tiện.</translation>
    </message>
    <message id="media.failed">
        <source>The media could not be read.</source>
        <translation>Không thể đọc tập tin đa phương tiện.</translation>
    </message>
    <message id="media.unreadable">
        <source>The file could not be read.</source>
        <translation>Không thể đọc tập tin.</translation>
    </message>
    <message id="font.unreadable">
        <source>The file could not be read as a font.</source>
        <translation>Không thể đọc tập tin dưới dạng phông chữ.</translation>
    </message>
</context>
</TS>
