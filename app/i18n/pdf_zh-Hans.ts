<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.pdf_decode_failed">
        <source>The file could not be read as a PDF document, or it is locked with a password.</source>
        <translation>无法将该文件读取为 PDF 文档，或者它已被密码锁定。</translation>
    </message>
    <message id="pdf.page_failed">
        <source>This page could not be drawn.</source>
        <translation>无法绘制此页面。</translation>
    </message>
    <message id="error.pdf_save_failed">
        <source>The PDF document could not be saved.</source>
        <translation>无法保存 PDF 文档。</translation>
    </message>
    <message id="pdf.signed.save_message">
        <source>This PDF is signed. Saving changes over it breaks its signature: save them as a copy to keep the signed file as it is.</source>
        <translation>此 PDF 已签名。覆盖保存更改会破坏其签名：请另存为副本，以保持已签名文件不变。</translation>
    </message>
    <message id="pdf.signed.copy_name">
        <source>%1 (edited)</source>
        <translation>%1（已编辑）</translation>
    </message>
    <message id="error.pdf_export_failed">
        <source>The page could not be exported as an image.</source>
        <translation>无法将页面导出为图像。</translation>
    </message>
    <message id="pdf.rotate">
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message id="pdf.rotate_page">
        <source>Rotate page</source>
        <translation>旋转页面</translation>
    </message>
    <message id="pdf.earlier">
        <source>Earlier</source>
        <translation>前移</translation>
    </message>
    <message id="pdf.move_up">
        <source>Move page up</source>
        <translation>上移页面</translation>
    </message>
    <message id="pdf.later">
        <source>Later</source>
        <translation>后移</translation>
    </message>
    <message id="pdf.move_down">
        <source>Move page down</source>
        <translation>下移页面</translation>
    </message>
    <message id="pdf.delete_page_short">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="pdf.delete_page">
        <source>Delete page</source>
        <translation>删除页面</translation>
    </message>
    <message id="pdf.merge_short">
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message id="pdf.merge">
        <source>Append pages from PDF files…</source>
        <translation>从 PDF 文件追加页面…</translation>
    </message>
    <message id="pdf.export_short">
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message id="pdf.export_page_image">
        <source>Save page as image…</source>
        <translation>将页面保存为图像…</translation>
    </message>
    <message id="pdf.pages">
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message id="pdf.page_actions">
        <source>Page actions</source>
        <translation>页面操作</translation>
    </message>
    <message id="status.pdf_merged">
        <source>Pages appended</source>
        <translation>页面已追加</translation>
    </message>
</context>
</TS>
