<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.cancelled">
        <source>The operation was cancelled.</source>
        <translation>Thao tác đã bị hủy.</translation>
    </message>
    <message id="inspection.too_large">
        <source>This file is too large to open.</source>
        <translation>Tập tin này quá lớn để mở.</translation>
    </message>
</context>
</TS>
