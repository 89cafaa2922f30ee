<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="rich.save_copy_only">
        <source>This document holds content that saving cannot keep, such as headers, footnotes or embedded objects: save your changes as a new file.</source>
        <translation>Tài liệu này chứa nội dung không giữ được khi lưu, chẳng hạn đầu trang, chú thích cuối trang hoặc đối tượng nhúng: hãy lưu thay đổi thành tập tin mới.</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>Không thể chép văn bản.</translation>
    </message>
    <message id="status.exported">
        <source>Exported</source>
        <translation>Đã xuất</translation>
    </message>
</context>
</TS>
