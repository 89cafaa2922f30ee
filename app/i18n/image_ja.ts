<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.image_decode_failed">
        <source>The image could not be opened. The file may be damaged or in a format that cannot be read.</source>
        <translation>画像を開けませんでした。ファイルが破損しているか、読み込めない形式の可能性があります。</translation>
    </message>
    <message id="error.image_heif_unavailable">
        <source>HEIC and AVIF support cannot be loaded.</source>
        <translation>HEIC と AVIF のサポートを読み込めません。</translation>
    </message>
    <message id="error.image_export_failed">
        <source>The image could not be prepared for export.</source>
        <translation>画像をエクスポート用に準備できませんでした。</translation>
    </message>
    <message id="nav.previous">
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message id="nav.next">
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message id="edit.rotate_right">
        <source>Rotate Right</source>
        <translation>右に回転</translation>
    </message>
    <message id="image.export.title">
        <source>Export Image</source>
        <translation>画像をエクスポート</translation>
    </message>
    <message id="edit.tool.arrow">
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message id="edit.tool.rectangle">
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message id="edit.tool.pen">
        <source>Pen</source>
        <translation>ペン</translation>
    </message>
    <message id="edit.tool.highlight">
        <source>Highlight</source>
        <translation>ハイライト</translation>
    </message>
    <message id="edit.tool.mosaic">
        <source>Mosaic</source>
        <translation>モザイク</translation>
    </message>
    <message id="edit.tool.text">
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message id="edit.tool.crop">
        <source>Crop</source>
        <translation>切り抜き</translation>
    </message>
    <message id="edit.delete_selected">
        <source>Delete Selection</source>
        <translation>選択範囲を削除</translation>
    </message>
    <message id="image.tool_options">
        <source>Tool Options</source>
        <translation>ツールオプション</translation>
    </message>
    <message id="image.crop.cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="image.crop.apply">
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message id="image.crop.hint">
        <source>Drag on the image to choose the area to keep.</source>
        <translation>画像上をドラッグして残す範囲を選んでください。</translation>
    </message>
    <message id="image.crop.done">
        <source>Image cropped</source>
        <translation>画像を切り抜きました</translation>
    </message>
    <message id="%lld × %lld px">
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message id="image.text.placeholder">
        <source>Type text</source>
        <translation>テキストを入力</translation>
    </message>
    <message id="image.stroke.thin">
        <source>Thin Line</source>
        <translation>細い線</translation>
    </message>
    <message id="image.stroke.medium">
        <source>Medium Line</source>
        <translation>中くらいの線</translation>
    </message>
    <message id="image.stroke.thick">
        <source>Thick Line</source>
        <translation>太い線</translation>
    </message>
</context>
</TS>
