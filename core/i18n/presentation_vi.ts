<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="presentation.invalid">
        <source>The presentation is damaged or uses a structure that cannot be read.</source>
        <translation>Bản trình chiếu bị hỏng hoặc dùng cấu trúc không đọc được.</translation>
    </message>
    <message id="presentation.chart">
        <source>Chart</source>
        <translation>Biểu đồ</translation>
    </message>
    <message id="presentation.image">
        <source>A picture in the presentation could not be decoded.</source>
        <translation>Không thể giải mã một hình ảnh trong bản trình chiếu.</translation>
    </message>
</context>
</TS>
