<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdfedit.syntax">
        <source>The PDF file is not in the form the editor can read.</source>
        <translation>Tập tin PDF không ở dạng mà trình soạn thảo đọc được.</translation>
    </message>
    <message id="pdfedit.unsupported_stream">
        <source>The PDF file uses a structure the editor does not support.</source>
        <translation>Tập tin PDF dùng cấu trúc mà trình soạn thảo không hỗ trợ.</translation>
    </message>
    <message id="pdfedit.invalid_font">
        <source>The text uses a font the editor cannot work with.</source>
        <translation>Văn bản dùng phông chữ mà trình soạn thảo không xử lý được.</translation>
    </message>
    <message id="pdfedit.invalid_graphics_state">
        <source>The page draws in a way the editor cannot follow.</source>
        <translation>Trang được vẽ theo cách mà trình soạn thảo không theo được.</translation>
    </message>
    <message id="pdfedit.invalid_reference">
        <source>The PDF file refers to an object that is not where it should be.</source>
        <translation>Tập tin PDF tham chiếu đến một đối tượng không nằm đúng chỗ.</translation>
    </message>
    <message id="pdfedit.compression">
        <source>Compressed data in the PDF file could not be unpacked or packed.</source>
        <translation>Không thể giải nén hoặc nén dữ liệu nén trong tập tin PDF.</translation>
    </message>
</context>
</TS>
