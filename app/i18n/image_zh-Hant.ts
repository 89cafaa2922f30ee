<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.image_decode_failed">
        <source>The image could not be opened. The file may be damaged or in a format that cannot be read.</source>
        <translation>無法開啟影像。檔案可能已損毀，或格式無法讀取。</translation>
    </message>
    <message id="error.image_heif_unavailable">
        <source>HEIC and AVIF support cannot be loaded.</source>
        <translation>無法載入 HEIC 與 AVIF 支援。</translation>
    </message>
    <message id="error.image_export_failed">
        <source>The image could not be prepared for export.</source>
        <translation>無法準備要匯出的影像。</translation>
    </message>
    <message id="nav.previous">
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message id="nav.next">
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message id="edit.rotate_right">
        <source>Rotate Right</source>
        <translation>向右旋轉</translation>
    </message>
    <message id="image.export.title">
        <source>Export Image</source>
        <translation>匯出影像</translation>
    </message>
    <message id="edit.tool.arrow">
        <source>Arrow</source>
        <translation>箭頭</translation>
    </message>
    <message id="edit.tool.rectangle">
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message id="edit.tool.pen">
        <source>Pen</source>
        <translation>畫筆</translation>
    </message>
    <message id="edit.tool.highlight">
        <source>Highlight</source>
        <translation>螢光標示</translation>
    </message>
    <message id="edit.tool.mosaic">
        <source>Mosaic</source>
        <translation>馬賽克</translation>
    </message>
    <message id="edit.tool.text">
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message id="edit.tool.crop">
        <source>Crop</source>
        <translation>裁切</translation>
    </message>
    <message id="edit.delete_selected">
        <source>Delete Selection</source>
        <translation>刪除所選內容</translation>
    </message>
    <message id="image.tool_options">
        <source>Tool Options</source>
        <translation>工具選項</translation>
    </message>
    <message id="image.crop.cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="image.crop.apply">
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message id="image.crop.hint">
        <source>Drag on the image to choose the area to keep.</source>
        <translation>在影像上拖曳以選取要保留的區域。</translation>
    </message>
    <message id="image.crop.done">
        <source>Image cropped</source>
        <translation>影像已裁切</translation>
    </message>
    <message id="%lld × %lld px">
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message id="image.text.placeholder">
        <source>Type text</source>
        <translation>輸入文字</translation>
    </message>
    <message id="image.stroke.thin">
        <source>Thin Line</source>
        <translation>細線</translation>
    </message>
    <message id="image.stroke.medium">
        <source>Medium Line</source>
        <translation>中等線條</translation>
    </message>
    <message id="image.stroke.thick">
        <source>Thick Line</source>
        <translation>粗線</translation>
    </message>
</context>
</TS>
