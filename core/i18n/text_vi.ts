<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="text.plist_invalid">
        <source>The property list could not be read.</source>
        <translation>Không thể đọc danh sách thuộc tính.</translation>
    </message>
    <message id="log.all">
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message id="log.error">
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message id="log.warn">
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message id="log.info">
        <source>Info</source>
        <translation>Thông tin</translation>
    </message>
    <message id="log.debug">
        <source>Debug</source>
        <translation>Gỡ lỗi</translation>
    </message>
    <message id="env.mask">
        <source>••••••</source>
        <translation>••••••</translation>
    </message>
    <message id="env.invalid_key">
        <source>A key must start with a letter or an underscore and contain only letters, digits, underscores, dots and hyphens.</source>
        <translation>Khóa phải bắt đầu bằng chữ cái hoặc dấu gạch dưới và chỉ chứa chữ cái, chữ số, dấu gạch dưới, dấu chấm và dấu gạch nối.</translation>
    </message>
</context>
</TS>
