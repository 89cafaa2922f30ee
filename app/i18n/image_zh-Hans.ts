<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.image_decode_failed">
        <source>The image could not be opened. The file may be damaged or in a format that cannot be read.</source>
        <translation>无法打开图像。文件可能已损坏，或者格式无法读取。</translation>
    </message>
    <message id="error.image_heif_unavailable">
        <source>HEIC and AVIF support cannot be loaded.</source>
        <translation>无法加载 HEIC 和 AVIF 支持。</translation>
    </message>
    <message id="error.image_export_failed">
        <source>The image could not be prepared for export.</source>
        <translation>无法准备要导出的图像。</translation>
    </message>
    <message id="nav.previous">
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message id="nav.next">
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message id="edit.rotate_right">
        <source>Rotate Right</source>
        <translation>向右旋转</translation>
    </message>
    <message id="image.export.title">
        <source>Export Image</source>
        <translation>导出图像</translation>
    </message>
    <message id="edit.tool.arrow">
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message id="edit.tool.rectangle">
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message id="edit.tool.pen">
        <source>Pen</source>
        <translation>画笔</translation>
    </message>
    <message id="edit.tool.highlight">
        <source>Highlight</source>
        <translation>高亮</translation>
    </message>
    <message id="edit.tool.mosaic">
        <source>Mosaic</source>
        <translation>马赛克</translation>
    </message>
    <message id="edit.tool.text">
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message id="edit.tool.crop">
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message id="edit.delete_selected">
        <source>Delete Selection</source>
        <translation>删除所选内容</translation>
    </message>
    <message id="image.tool_options">
        <source>Tool Options</source>
        <translation>工具选项</translation>
    </message>
    <message id="image.crop.cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="image.crop.apply">
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message id="image.crop.hint">
        <source>Drag on the image to choose the area to keep.</source>
        <translation>在图像上拖动以选择要保留的区域。</translation>
    </message>
    <message id="image.crop.done">
        <source>Image cropped</source>
        <translation>图像已裁剪</translation>
    </message>
    <message id="%lld × %lld px">
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message id="image.text.placeholder">
        <source>Type text</source>
        <translation>输入文本</translation>
    </message>
    <message id="image.stroke.thin">
        <source>Thin Line</source>
        <translation>细线</translation>
    </message>
    <message id="image.stroke.medium">
        <source>Medium Line</source>
        <translation>中等线条</translation>
    </message>
    <message id="image.stroke.thick">
        <source>Thick Line</source>
        <translation>粗线</translation>
    </message>
</context>
</TS>
