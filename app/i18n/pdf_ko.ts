<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.pdf_decode_failed">
        <source>The file could not be read as a PDF document, or it is locked with a password.</source>
        <translation>파일을 PDF 문서로 읽을 수 없거나 암호로 잠겨 있습니다.</translation>
    </message>
    <message id="pdf.page_failed">
        <source>This page could not be drawn.</source>
        <translation>이 페이지를 렌더링할 수 없습니다.</translation>
    </message>
    <message id="error.pdf_save_failed">
        <source>The PDF document could not be saved.</source>
        <translation>PDF 문서를 저장할 수 없습니다.</translation>
    </message>
    <message id="pdf.signed.save_message">
        <source>This PDF is signed. Saving changes over it breaks its signature: save them as a copy to keep the signed file as it is.</source>
        <translation>이 PDF는 서명되어 있습니다. 변경 사항을 덮어쓰면 서명이 깨집니다. 서명된 파일을 그대로 두려면 사본으로 저장하십시오.</translation>
    </message>
    <message id="pdf.signed.copy_name">
        <source>%1 (edited)</source>
        <translation>%1 (편집됨)</translation>
    </message>
    <message id="error.pdf_export_failed">
        <source>The page could not be exported as an image.</source>
        <translation>페이지를 이미지로 내보낼 수 없습니다.</translation>
    </message>
    <message id="pdf.rotate">
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message id="pdf.rotate_page">
        <source>Rotate page</source>
        <translation>페이지 회전</translation>
    </message>
    <message id="pdf.earlier">
        <source>Earlier</source>
        <translation>앞으로</translation>
    </message>
    <message id="pdf.move_up">
        <source>Move page up</source>
        <translation>페이지 위로 이동</translation>
    </message>
    <message id="pdf.later">
        <source>Later</source>
        <translation>뒤로</translation>
    </message>
    <message id="pdf.move_down">
        <source>Move page down</source>
        <translation>페이지 아래로 이동</translation>
    </message>
    <message id="pdf.delete_page_short">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="pdf.delete_page">
        <source>Delete page</source>
        <translation>페이지 삭제</translation>
    </message>
    <message id="pdf.merge_short">
        <source>Merge</source>
        <translation>병합</translation>
    </message>
    <message id="pdf.merge">
        <source>Append pages from PDF files…</source>
        <translation>PDF 파일에서 페이지 추가…</translation>
    </message>
    <message id="pdf.export_short">
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message id="pdf.export_page_image">
        <source>Save page as image…</source>
        <translation>페이지를 이미지로 저장…</translation>
    </message>
    <message id="pdf.pages">
        <source>Pages</source>
        <translation>페이지</translation>
    </message>
    <message id="pdf.page_actions">
        <source>Page actions</source>
        <translation>페이지 작업</translation>
    </message>
    <message id="status.pdf_merged">
        <source>Pages appended</source>
        <translation>페이지를 추가했습니다</translation>
    </message>
</context>
</TS>
