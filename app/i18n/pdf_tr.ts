<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.pdf_decode_failed">
        <source>The file could not be read as a PDF document, or it is locked with a password.</source>
        <translation>Dosya bir PDF belgesi olarak okunamadı ya da parolayla kilitli.</translation>
    </message>
    <message id="pdf.page_failed">
        <source>This page could not be drawn.</source>
        <translation>Bu sayfa çizilemedi.</translation>
    </message>
    <message id="error.pdf_save_failed">
        <source>The PDF document could not be saved.</source>
        <translation>PDF belgesi kaydedilemedi.</translation>
    </message>
    <message id="pdf.signed.save_message">
        <source>This PDF is signed. Saving changes over it breaks its signature: save them as a copy to keep the signed file as it is.</source>
        <translation>Bu PDF imzalı. Değişiklikleri üzerine kaydetmek imzasını bozar: imzalı dosyayı olduğu gibi korumak için bunları bir kopya olarak kaydedin.</translation>
    </message>
    <message id="pdf.signed.copy_name">
        <source>%1 (edited)</source>
        <translation>%1 (düzenlendi)</translation>
    </message>
    <message id="error.pdf_export_failed">
        <source>The page could not be exported as an image.</source>
        <translation>Sayfa görüntü olarak dışa aktarılamadı.</translation>
    </message>
    <message id="pdf.rotate">
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message id="pdf.rotate_page">
        <source>Rotate page</source>
        <translation>Sayfayı döndür</translation>
    </message>
    <message id="pdf.earlier">
        <source>Earlier</source>
        <translation>Önce</translation>
    </message>
    <message id="pdf.move_up">
        <source>Move page up</source>
        <translation>Sayfayı yukarı taşı</translation>
    </message>
    <message id="pdf.later">
        <source>Later</source>
        <translation>Sonra</translation>
    </message>
    <message id="pdf.move_down">
        <source>Move page down</source>
        <translation>Sayfayı aşağı taşı</translation>
    </message>
    <message id="pdf.delete_page_short">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="pdf.delete_page">
        <source>Delete page</source>
        <translation>Sayfayı sil</translation>
    </message>
    <message id="pdf.merge_short">
        <source>Merge</source>
        <translation>Birleştir</translation>
    </message>
    <message id="pdf.merge">
        <source>Append pages from PDF files…</source>
        <translation>PDF dosyalarından sayfa ekle…</translation>
    </message>
    <message id="pdf.export_short">
        <source>Image</source>
        <translation>Görüntü</translation>
    </message>
    <message id="pdf.export_page_image">
        <source>Save page as image…</source>
        <translation>Sayfayı görüntü olarak kaydet…</translation>
    </message>
    <message id="pdf.pages">
        <source>Pages</source>
        <translation>Sayfalar</translation>
    </message>
    <message id="pdf.page_actions">
        <source>Page actions</source>
        <translation>Sayfa eylemleri</translation>
    </message>
    <message id="status.pdf_merged">
        <source>Pages appended</source>
        <translation>Sayfalar eklendi</translation>
    </message>
</context>
</TS>
