<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.pdf_decode_failed">
        <source>The file could not be read as a PDF document, or it is locked with a password.</source>
        <translation>تعذرت قراءة الملف كمستند PDF، أو أنه مقفل بكلمة سر.</translation>
    </message>
    <message id="pdf.page_failed">
        <source>This page could not be drawn.</source>
        <translation>تعذر رسم هذه الصفحة.</translation>
    </message>
    <message id="error.pdf_save_failed">
        <source>The PDF document could not be saved.</source>
        <translation>تعذر حفظ مستند PDF.</translation>
    </message>
    <message id="pdf.signed.save_message">
        <source>This PDF is signed. Saving changes over it breaks its signature: save them as a copy to keep the signed file as it is.</source>
        <translation>ملف PDF هذا موقّع. حفظ التغييرات فوقه يكسر توقيعه: احفظها كنسخة لإبقاء الملف الموقّع كما هو.</translation>
    </message>
    <message id="pdf.signed.copy_name">
        <source>%1 (edited)</source>
        <translation>%1 (معدَّل)</translation>
    </message>
    <message id="error.pdf_export_failed">
        <source>The page could not be exported as an image.</source>
        <translation>تعذر تصدير الصفحة كصورة.</translation>
    </message>
    <message id="pdf.rotate">
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message id="pdf.rotate_page">
        <source>Rotate page</source>
        <translation>تدوير الصفحة</translation>
    </message>
    <message id="pdf.earlier">
        <source>Earlier</source>
        <translation>أبكر</translation>
    </message>
    <message id="pdf.move_up">
        <source>Move page up</source>
        <translation>نقل الصفحة لأعلى</translation>
    </message>
    <message id="pdf.later">
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message id="pdf.move_down">
        <source>Move page down</source>
        <translation>نقل الصفحة لأسفل</translation>
    </message>
    <message id="pdf.delete_page_short">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="pdf.delete_page">
        <source>Delete page</source>
        <translation>حذف الصفحة</translation>
    </message>
    <message id="pdf.merge_short">
        <source>Merge</source>
        <translation>دمج</translation>
    </message>
    <message id="pdf.merge">
        <source>Append pages from PDF files…</source>
        <translation>إلحاق صفحات من ملفات PDF…</translation>
    </message>
    <message id="pdf.export_short">
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message id="pdf.export_page_image">
        <source>Save page as image…</source>
        <translation>حفظ الصفحة كصورة…</translation>
    </message>
    <message id="pdf.pages">
        <source>Pages</source>
        <translation>الصفحات</translation>
    </message>
    <message id="pdf.page_actions">
        <source>Page actions</source>
        <translation>إجراءات الصفحة</translation>
    </message>
    <message id="status.pdf_merged">
        <source>Pages appended</source>
        <translation>أُلحقت الصفحات</translation>
    </message>
</context>
</TS>
