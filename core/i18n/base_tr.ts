<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.cancelled">
        <source>The operation was cancelled.</source>
        <translation>İşlem iptal edildi.</translation>
    </message>
    <message id="inspection.too_large">
        <source>This file is too large to open.</source>
        <translation>Bu dosya açılamayacak kadar büyük.</translation>
    </message>
</context>
</TS>
