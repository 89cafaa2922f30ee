<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.pdf_decode_failed">
        <source>The file could not be read as a PDF document, or it is locked with a password.</source>
        <translation>ファイルを PDF 文書として読み込めないか、パスワードでロックされています。</translation>
    </message>
    <message id="pdf.page_failed">
        <source>This page could not be drawn.</source>
        <translation>このページを描画できませんでした。</translation>
    </message>
    <message id="error.pdf_save_failed">
        <source>The PDF document could not be saved.</source>
        <translation>PDF 文書を保存できませんでした。</translation>
    </message>
    <message id="pdf.signed.save_message">
        <source>This PDF is signed. Saving changes over it breaks its signature: save them as a copy to keep the signed file as it is.</source>
        <translation>この PDF には署名があります。上書き保存すると署名が無効になります。署名済みのファイルをそのまま残すには、コピーとして保存してください。</translation>
    </message>
    <message id="pdf.signed.copy_name">
        <source>%1 (edited)</source>
        <translation>%1 (編集済み)</translation>
    </message>
    <message id="error.pdf_export_failed">
        <source>The page could not be exported as an image.</source>
        <translation>ページを画像としてエクスポートできませんでした。</translation>
    </message>
    <message id="pdf.rotate">
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message id="pdf.rotate_page">
        <source>Rotate page</source>
        <translation>ページを回転</translation>
    </message>
    <message id="pdf.earlier">
        <source>Earlier</source>
        <translation>前へ</translation>
    </message>
    <message id="pdf.move_up">
        <source>Move page up</source>
        <translation>ページを上へ移動</translation>
    </message>
    <message id="pdf.later">
        <source>Later</source>
        <translation>後へ</translation>
    </message>
    <message id="pdf.move_down">
        <source>Move page down</source>
        <translation>ページを下へ移動</translation>
    </message>
    <message id="pdf.delete_page_short">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="pdf.delete_page">
        <source>Delete page</source>
        <translation>ページを削除</translation>
    </message>
    <message id="pdf.merge_short">
        <source>Merge</source>
        <translation>結合</translation>
    </message>
    <message id="pdf.merge">
        <source>Append pages from PDF files…</source>
        <translation>PDF ファイルからページを追加…</translation>
    </message>
    <message id="pdf.export_short">
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message id="pdf.export_page_image">
        <source>Save page as image…</source>
        <translation>ページを画像として保存…</translation>
    </message>
    <message id="pdf.pages">
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message id="pdf.page_actions">
        <source>Page actions</source>
        <translation>ページの操作</translation>
    </message>
    <message id="status.pdf_merged">
        <source>Pages appended</source>
        <translation>ページを追加しました</translation>
    </message>
</context>
</TS>
