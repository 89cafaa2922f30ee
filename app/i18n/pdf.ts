<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="error.pdf_decode_failed">
        <source>The file could not be read as a PDF document, or it is locked with a password.</source>
        <translation>The file could not be read as a PDF document, or it is locked with a password.</translation>
    </message>
    <message id="pdf.page_failed">
        <source>This page could not be drawn.</source>
        <translation>This page could not be drawn.</translation>
    </message>
    <message id="error.pdf_save_failed">
        <source>The PDF document could not be saved.</source>
        <translation>The PDF document could not be saved.</translation>
    </message>
    <message id="pdf.signed.save_message">
        <source>This PDF is signed. Saving changes over it breaks its signature: save them as a copy to keep the signed file as it is.</source>
        <translation>This PDF is signed. Saving changes over it breaks its signature: save them as a copy to keep the signed file as it is.</translation>
    </message>
    <message id="pdf.signed.copy_name">
        <source>%1 (edited)</source>
        <translation>%1 (edited)</translation>
    </message>
    <message id="error.pdf_export_failed">
        <source>The page could not be exported as an image.</source>
        <translation>The page could not be exported as an image.</translation>
    </message>
    <message id="pdf.rotate">
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message id="pdf.rotate_page">
        <source>Rotate page</source>
        <translation>Rotate page</translation>
    </message>
    <message id="pdf.earlier">
        <source>Earlier</source>
        <translation>Earlier</translation>
    </message>
    <message id="pdf.move_up">
        <source>Move page up</source>
        <translation>Move page up</translation>
    </message>
    <message id="pdf.later">
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message id="pdf.move_down">
        <source>Move page down</source>
        <translation>Move page down</translation>
    </message>
    <message id="pdf.delete_page_short">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="pdf.delete_page">
        <source>Delete page</source>
        <translation>Delete page</translation>
    </message>
    <message id="pdf.merge_short">
        <source>Merge</source>
        <translation>Merge</translation>
    </message>
    <message id="pdf.merge">
        <source>Append pages from PDF files…</source>
        <translation>Append pages from PDF files…</translation>
    </message>
    <message id="pdf.export_short">
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message id="pdf.export_page_image">
        <source>Save page as image…</source>
        <translation>Save page as image…</translation>
    </message>
    <message id="pdf.pages">
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message id="pdf.page_actions">
        <source>Page actions</source>
        <translation>Page actions</translation>
    </message>
    <message id="status.pdf_merged">
        <source>Pages appended</source>
        <translation>Pages appended</translation>
    </message>
</context>
</TS>
