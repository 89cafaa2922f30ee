<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.image_decode_failed">
        <source>The image could not be opened. The file may be damaged or in a format that cannot be read.</source>
        <translation>이미지를 열 수 없습니다. 파일이 손상되었거나 읽을 수 없는 형식일 수 있습니다.</translation>
    </message>
    <message id="error.image_heif_unavailable">
        <source>HEIC and AVIF support cannot be loaded.</source>
        <translation>HEIC 및 AVIF 지원을 불러올 수 없습니다.</translation>
    </message>
    <message id="error.image_export_failed">
        <source>The image could not be prepared for export.</source>
        <translation>내보낼 이미지를 준비할 수 없습니다.</translation>
    </message>
    <message id="nav.previous">
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message id="nav.next">
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message id="edit.rotate_right">
        <source>Rotate Right</source>
        <translation>오른쪽으로 회전</translation>
    </message>
    <message id="image.export.title">
        <source>Export Image</source>
        <translation>이미지 내보내기</translation>
    </message>
    <message id="edit.tool.arrow">
        <source>Arrow</source>
        <translation>화살표</translation>
    </message>
    <message id="edit.tool.rectangle">
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message id="edit.tool.pen">
        <source>Pen</source>
        <translation>펜</translation>
    </message>
    <message id="edit.tool.highlight">
        <source>Highlight</source>
        <translation>강조</translation>
    </message>
    <message id="edit.tool.mosaic">
        <source>Mosaic</source>
        <translation>모자이크</translation>
    </message>
    <message id="edit.tool.text">
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message id="edit.tool.crop">
        <source>Crop</source>
        <translation>자르기</translation>
    </message>
    <message id="edit.delete_selected">
        <source>Delete Selection</source>
        <translation>선택 항목 삭제</translation>
    </message>
    <message id="image.tool_options">
        <source>Tool Options</source>
        <translation>도구 옵션</translation>
    </message>
    <message id="image.crop.cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="image.crop.apply">
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message id="image.crop.hint">
        <source>Drag on the image to choose the area to keep.</source>
        <translation>이미지에서 드래그하여 남길 영역을 선택하십시오.</translation>
    </message>
    <message id="image.crop.done">
        <source>Image cropped</source>
        <translation>이미지를 잘랐습니다</translation>
    </message>
    <message id="%lld × %lld px">
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message id="image.text.placeholder">
        <source>Type text</source>
        <translation>텍스트 입력</translation>
    </message>
    <message id="image.stroke.thin">
        <source>Thin Line</source>
        <translation>가는 선</translation>
    </message>
    <message id="image.stroke.medium">
        <source>Medium Line</source>
        <translation>중간 선</translation>
    </message>
    <message id="image.stroke.thick">
        <source>Thick Line</source>
        <translation>굵은 선</translation>
    </message>
</context>
</TS>
