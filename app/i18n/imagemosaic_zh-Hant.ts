<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.mosaic.smart">
        <source>Smart Mosaic</source>
        <translation>智慧馬賽克</translation>
    </message>
    <message id="image.mosaic.scanning">
        <source>Scanning…</source>
        <translation>正在掃描…</translation>
    </message>
    <message id="image.mosaic.smart_hint">
        <source>Find and mask personal details such as e-mail addresses, phone numbers, faces and codes</source>
        <translation>尋找並遮蔽電子郵件地址、電話號碼、人臉與條碼等個人資料</translation>
    </message>
    <message id="image.mosaic.style_pixel">
        <source>Pixelate</source>
        <translation>像素化</translation>
    </message>
    <message id="image.mosaic.style_blur">
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message id="image.mosaic.fine">
        <source>Fine</source>
        <translation>細</translation>
    </message>
    <message id="image.mosaic.medium">
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message id="image.mosaic.coarse">
        <source>Coarse</source>
        <translation>粗</translation>
    </message>
    <message id="image.mosaic.none_found">
        <source>No sensitive content found</source>
        <translation>未發現敏感內容</translation>
    </message>
    <message id="image.mosaic.found_count">
        <source>Found %1 sensitive areas</source>
        <translation>發現 %1 處敏感區域</translation>
    </message>
    <message id="error.smart_mosaic_failed">
        <source>The image could not be scanned for sensitive content.</source>
        <translation>無法掃描影像中的敏感內容。</translation>
    </message>
</context>
</TS>
