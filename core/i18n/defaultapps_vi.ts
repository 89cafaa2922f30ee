<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.mixed_apps">
        <source>Several apps</source>
        <translation>Nhiều ứng dụng</translation>
    </message>
    <message id="settings.no_app">
        <source>No app</source>
        <translation>Không có ứng dụng</translation>
    </message>
    <message id="settings.default_app_failed">
        <source>Brevix could not be made the default app.</source>
        <translation>Không thể đặt Brevix làm ứng dụng mặc định.</translation>
    </message>
    <message id="filetype.markdown">
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message id="filetype.images_common">
        <source>Images</source>
        <translation>Ảnh</translation>
    </message>
    <message id="filetype.pdf">
        <source>PDF documents</source>
        <translation>Tài liệu PDF</translation>
    </message>
    <message id="filetype.plain_text">
        <source>Plain text</source>
        <translation>Văn bản thuần</translation>
    </message>
    <message id="filetype.data_config">
        <source>Data and configuration</source>
        <translation>Dữ liệu và cấu hình</translation>
    </message>
    <message id="filetype.logs_diff_env">
        <source>Logs, diffs and environment files</source>
        <translation>Nhật ký, diff và tập tin môi trường</translation>
    </message>
    <message id="filetype.video">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="filetype.audio">
        <source>Audio</source>
        <translation>Âm thanh</translation>
    </message>
    <message id="filetype.archives">
        <source>Archives</source>
        <translation>Tập tin nén</translation>
    </message>
    <message id="filetype.source">
        <source>Source code</source>
        <translation>Mã nguồn</translation>
    </message>
    <message id="filetype.html">
        <source>Web pages</source>
        <translation>Trang web</translation>
    </message>
    <message id="filetype.spreadsheets">
        <source>Spreadsheets</source>
        <translation>Bảng tính</translation>
    </message>
    <message id="filetype.documents">
        <source>Documents and presentations</source>
        <translation>Tài liệu và bản trình chiếu</translation>
    </message>
    <message id="filetype.fonts">
        <source>Fonts</source>
        <translation>Phông chữ</translation>
    </message>
</context>
</TS>
