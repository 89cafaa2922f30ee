<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.pdf_decode_failed">
        <source>The file could not be read as a PDF document, or it is locked with a password.</source>
        <translation>無法將此檔案讀取為 PDF 文件，或文件已設定密碼鎖定。</translation>
    </message>
    <message id="pdf.page_failed">
        <source>This page could not be drawn.</source>
        <translation>無法繪製此頁面。</translation>
    </message>
    <message id="error.pdf_save_failed">
        <source>The PDF document could not be saved.</source>
        <translation>無法儲存 PDF 文件。</translation>
    </message>
    <message id="pdf.signed.save_message">
        <source>This PDF is signed. Saving changes over it breaks its signature: save them as a copy to keep the signed file as it is.</source>
        <translation>此 PDF 已簽署。覆寫儲存變更會破壞其簽章：請儲存為複本，以保留已簽署的檔案原樣。</translation>
    </message>
    <message id="pdf.signed.copy_name">
        <source>%1 (edited)</source>
        <translation>%1（已編輯）</translation>
    </message>
    <message id="error.pdf_export_failed">
        <source>The page could not be exported as an image.</source>
        <translation>無法將頁面匯出為影像。</translation>
    </message>
    <message id="pdf.rotate">
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message id="pdf.rotate_page">
        <source>Rotate page</source>
        <translation>旋轉頁面</translation>
    </message>
    <message id="pdf.earlier">
        <source>Earlier</source>
        <translation>往前</translation>
    </message>
    <message id="pdf.move_up">
        <source>Move page up</source>
        <translation>將頁面上移</translation>
    </message>
    <message id="pdf.later">
        <source>Later</source>
        <translation>往後</translation>
    </message>
    <message id="pdf.move_down">
        <source>Move page down</source>
        <translation>將頁面下移</translation>
    </message>
    <message id="pdf.delete_page_short">
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message id="pdf.delete_page">
        <source>Delete page</source>
        <translation>刪除頁面</translation>
    </message>
    <message id="pdf.merge_short">
        <source>Merge</source>
        <translation>合併</translation>
    </message>
    <message id="pdf.merge">
        <source>Append pages from PDF files…</source>
        <translation>從 PDF 檔案附加頁面…</translation>
    </message>
    <message id="pdf.export_short">
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message id="pdf.export_page_image">
        <source>Save page as image…</source>
        <translation>將頁面儲存為影像…</translation>
    </message>
    <message id="pdf.pages">
        <source>Pages</source>
        <translation>頁面</translation>
    </message>
    <message id="pdf.page_actions">
        <source>Page actions</source>
        <translation>頁面動作</translation>
    </message>
    <message id="status.pdf_merged">
        <source>Pages appended</source>
        <translation>已附加頁面</translation>
    </message>
</context>
</TS>
