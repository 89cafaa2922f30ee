<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="quicklook.open">
        <source>Open in Brevix</source>
        <translation>فتح في Brevix</translation>
    </message>
    <message id="quicklook.opening_file">
        <source>Opening %1 in Brevix</source>
        <translation>جارٍ فتح %1 في Brevix</translation>
    </message>
    <message id="quicklook.records_limit">
        <source>Showing the first records. Open the file in Brevix to see all of it.</source>
        <translation>تُعرض السجلات الأولى. افتح الملف في Brevix لرؤيته كاملًا.</translation>
    </message>
    <message id="quicklook.table_limit">
        <source>Showing the first %1 rows and %2 columns. Open the file in Brevix to see all of it.</source>
        <translation>تُعرض أول %1 صفوف و%2 أعمدة. افتح الملف في Brevix لرؤيته كاملًا.</translation>
    </message>
    <message id="quicklook.log_limit">
        <source>Showing the start of the log. Open the file in Brevix to see all of it.</source>
        <translation>تُعرض بداية السجل. افتح الملف في Brevix لرؤيته كاملًا.</translation>
    </message>
    <message id="quicklook.source_limit">
        <source>Showing the start of the file. Open the file in Brevix to see all of it.</source>
        <translation>تُعرض بداية الملف. افتح الملف في Brevix لرؤيته كاملًا.</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>نُسخ</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>تعذر نسخ النص.</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>جدول فارغ</translation>
    </message>
    <message id="quicklook.read_only">
        <source>Read-only preview</source>
        <translation>معاينة للقراءة فقط</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded size</source>
        <translation>الحجم غير المضغوط</translation>
    </message>
    <message id="archive.compressed">
        <source>Compressed size</source>
        <translation>الحجم المضغوط</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous slide</source>
        <translation>الشريحة السابقة</translation>
    </message>
    <message id="presentation.next">
        <source>Next slide</source>
        <translation>الشريحة التالية</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as rich text</source>
        <translation>نسخ كنص منسق</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message id="md.export.pdf">
        <source>Export as PDF…</source>
        <translation>تصدير كـ PDF…</translation>
    </message>
    <message id="md.export.png">
        <source>Export as PNG…</source>
        <translation>تصدير كـ PNG…</translation>
    </message>
    <message id="md.export.html">
        <source>Export as HTML…</source>
        <translation>تصدير كـ HTML…</translation>
    </message>
    <message id="md.export.docx">
        <source>Export as Word document…</source>
        <translation>تصدير كمستند Word…</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading appearance</source>
        <translation>مظهر القراءة</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message id="quicklook.open_editor">
        <source>Edit in Brevix</source>
        <translation>التحرير في Brevix</translation>
    </message>
    <message id="quicklook.opening_editor">
        <source>Opening the editor in Brevix</source>
        <translation>جارٍ فتح المحرر في Brevix</translation>
    </message>
    <message id="quicklook.showing_save_panel">
        <source>Choose where to save in Brevix</source>
        <translation>اختر مكان الحفظ في Brevix</translation>
    </message>
    <message id="quicklook.opening_browser">
        <source>Opening the link in the browser</source>
        <translation>جارٍ فتح الرابط في المتصفح</translation>
    </message>
    <message id="quicklook.markdown_basic">
        <source>Showing a basic rendering. Open the file in Brevix for the full view.</source>
        <translation>يُعرض عرض أساسي. افتح الملف في Brevix للعرض الكامل.</translation>
    </message>
    <message id="quicklook.load_failed">
        <source>Could not preview the file</source>
        <translation>تعذرت معاينة الملف</translation>
    </message>
    <message id="quicklook.needs_app">
        <source>Open the file in Brevix for this.</source>
        <translation>افتح الملف في Brevix لهذا الغرض.</translation>
    </message>
    <message id="quicklook.too_large">
        <source>This file is too large for Quick Look. Open it in Brevix to see all of it.</source>
        <translation>هذا الملف أكبر من أن يُعرض في Quick Look. افتحه في Brevix لرؤيته كاملًا.</translation>
    </message>
    <message id="structure.root">
        <source>Root</source>
        <translation>الجذر</translation>
    </message>
</context>
</TS>
