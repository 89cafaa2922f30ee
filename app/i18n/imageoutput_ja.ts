<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.cutout.scanning">
        <source>Looking for the subject…</source>
        <translation>被写体を探しています…</translation>
    </message>
    <message id="image.cutout.done">
        <source>Background removed</source>
        <translation>背景を削除しました</translation>
    </message>
    <message id="image.cutout.none">
        <source>No subject found</source>
        <translation>被写体が見つかりません</translation>
    </message>
    <message id="image.cutout.failed">
        <source>The subject could not be cut out.</source>
        <translation>被写体を切り抜けませんでした。</translation>
    </message>
    <message id="image.export.format">
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message id="image.export.quality">
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message id="image.export.scale">
        <source>Scale</source>
        <translation>拡大率</translation>
    </message>
    <message id="image.export.include_overlay">
        <source>Include translated text</source>
        <translation>翻訳したテキストを含める</translation>
    </message>
    <message id="image.export.strip_exif">
        <source>Remove metadata</source>
        <translation>メタデータを削除</translation>
    </message>
    <message id="image.export.strip_exif_hint">
        <source>Leaves out camera, location and date details.</source>
        <translation>カメラ、位置情報、日付の情報を含めません。</translation>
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
