<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.cutout.scanning">
        <source>Looking for the subject…</source>
        <translation>正在查找主体…</translation>
    </message>
    <message id="image.cutout.done">
        <source>Background removed</source>
        <translation>背景已移除</translation>
    </message>
    <message id="image.cutout.none">
        <source>No subject found</source>
        <translation>未找到主体</translation>
    </message>
    <message id="image.cutout.failed">
        <source>The subject could not be cut out.</source>
        <translation>无法抠出主体。</translation>
    </message>
    <message id="image.export.format">
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message id="image.export.quality">
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message id="image.export.scale">
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message id="image.export.include_overlay">
        <source>Include translated text</source>
        <translation>包含翻译后的文本</translation>
    </message>
    <message id="image.export.strip_exif">
        <source>Remove metadata</source>
        <translation>移除元数据</translation>
    </message>
    <message id="image.export.strip_exif_hint">
        <source>Leaves out camera, location and date details.</source>
        <translation>不包含相机、位置和日期信息。</translation>
    </message>
    <message id="image.export.pixel_size">
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message id="image.export.percent">
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message id="image.export.byte_size">
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
</context>
</TS>
