<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.mosaic.smart">
        <source>Smart Mosaic</source>
        <translation>智能马赛克</translation>
    </message>
    <message id="image.mosaic.scanning">
        <source>Scanning…</source>
        <translation>正在扫描…</translation>
    </message>
    <message id="image.mosaic.smart_hint">
        <source>Find and mask personal details such as e-mail addresses, phone numbers, faces and codes</source>
        <translation>查找并遮盖电子邮件地址、电话号码、人脸和二维码等个人信息</translation>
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
        <translation>细</translation>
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
        <translation>未发现敏感内容</translation>
    </message>
    <message id="image.mosaic.found_count">
        <source>Found %1 sensitive areas</source>
        <translation>发现 %1 处敏感区域</translation>
    </message>
    <message id="error.smart_mosaic_failed">
        <source>The image could not be scanned for sensitive content.</source>
        <translation>无法扫描图像中的敏感内容。</translation>
    </message>
</context>
</TS>
