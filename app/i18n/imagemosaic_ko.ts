<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="image.mosaic.smart">
        <source>Smart Mosaic</source>
        <translation>스마트 모자이크</translation>
    </message>
    <message id="image.mosaic.scanning">
        <source>Scanning…</source>
        <translation>검사 중…</translation>
    </message>
    <message id="image.mosaic.smart_hint">
        <source>Find and mask personal details such as e-mail addresses, phone numbers, faces and codes</source>
        <translation>이메일 주소, 전화번호, 얼굴, 코드 같은 개인 정보를 찾아 가립니다</translation>
    </message>
    <message id="image.mosaic.style_pixel">
        <source>Pixelate</source>
        <translation>픽셀화</translation>
    </message>
    <message id="image.mosaic.style_blur">
        <source>Blur</source>
        <translation>흐림</translation>
    </message>
    <message id="image.mosaic.fine">
        <source>Fine</source>
        <translation>촘촘하게</translation>
    </message>
    <message id="image.mosaic.medium">
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message id="image.mosaic.coarse">
        <source>Coarse</source>
        <translation>거칠게</translation>
    </message>
    <message id="image.mosaic.none_found">
        <source>No sensitive content found</source>
        <translation>민감한 내용을 찾지 못했습니다</translation>
    </message>
    <message id="image.mosaic.found_count">
        <source>Found %1 sensitive areas</source>
        <translation>민감한 영역 %1개를 찾았습니다</translation>
    </message>
    <message id="error.smart_mosaic_failed">
        <source>The image could not be scanned for sensitive content.</source>
        <translation>이미지에서 민감한 내용을 검사할 수 없습니다.</translation>
    </message>
</context>
</TS>
