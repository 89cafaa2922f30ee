<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="office.invalid_links">
        <source>The document's internal links are damaged or point outside the document.</source>
        <translation>Các liên kết nội bộ của tài liệu bị hỏng hoặc trỏ ra ngoài tài liệu.</translation>
    </message>
    <message id="sheet.invalid">
        <source>The spreadsheet is damaged or uses a structure that cannot be read.</source>
        <translation>Bảng tính bị hỏng hoặc dùng cấu trúc không đọc được.</translation>
    </message>
    <message id="sheet.bad_path">
        <source>The spreadsheet refers to a worksheet that is missing or lies outside the workbook.</source>
        <translation>Bảng tính tham chiếu đến một trang tính bị thiếu hoặc nằm ngoài sổ làm việc.</translation>
    </message>
    <message id="sheet.empty">
        <source>The spreadsheet contains no worksheets.</source>
        <translation>Bảng tính không có trang tính nào.</translation>
    </message>
    <message id="sheet.export_large">
        <source>The selection is too large to export. Select fewer rows and try again.</source>
        <translation>Vùng chọn quá lớn để xuất. Hãy chọn ít hàng hơn rồi thử lại.</translation>
    </message>
</context>
</TS>
