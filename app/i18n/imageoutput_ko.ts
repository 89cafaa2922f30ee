<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.cutout.scanning">
        <source>Looking for the subject…</source>
        <translation>피사체를 찾는 중…</translation>
    </message>
    <message id="image.cutout.done">
        <source>Background removed</source>
        <translation>배경을 제거했습니다</translation>
    </message>
    <message id="image.cutout.none">
        <source>No subject found</source>
        <translation>피사체를 찾지 못했습니다</translation>
    </message>
    <message id="image.cutout.failed">
        <source>The subject could not be cut out.</source>
        <translation>피사체를 잘라낼 수 없습니다.</translation>
    </message>
    <message id="image.export.format">
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message id="image.export.quality">
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message id="image.export.scale">
        <source>Scale</source>
        <translation>배율</translation>
    </message>
    <message id="image.export.include_overlay">
        <source>Include translated text</source>
        <translation>번역된 텍스트 포함</translation>
    </message>
    <message id="image.export.strip_exif">
        <source>Remove metadata</source>
        <translation>메타데이터 제거</translation>
    </message>
    <message id="image.export.strip_exif_hint">
        <source>Leaves out camera, location and date details.</source>
        <translation>카메라, 위치, 날짜 정보를 제외합니다.</translation>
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
