<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.open_with">
        <source>Open With</source>
        <translation>فتح باستخدام</translation>
    </message>
    <message id="action.open_with_app">
        <source>Open with %1</source>
        <translation>فتح باستخدام %1</translation>
    </message>
    <message id="action.share">
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message id="archive.all">
        <source>Extract All</source>
        <translation>استخراج الكل</translation>
    </message>
    <message id="bundle.cancel_hash">
        <source>Stop Checksum</source>
        <translation>إيقاف المجموع الاختباري</translation>
    </message>
    <message id="bundle.hash">
        <source>Checksum</source>
        <translation>المجموع الاختباري</translation>
    </message>
    <message id="editor.source">
        <source>Source</source>
        <translation>المصدر</translation>
    </message>
    <message id="env.add">
        <source>Add Entry</source>
        <translation>إضافة مدخل</translation>
    </message>
    <message id="env.hide">
        <source>Hide Values</source>
        <translation>إخفاء القيم</translation>
    </message>
    <message id="env.show">
        <source>Show Values</source>
        <translation>إظهار القيم</translation>
    </message>
    <message id="file.no_apps">
        <source>No Applications</source>
        <translation>لا توجد تطبيقات</translation>
    </message>
    <message id="find.filter">
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message id="find.next">
        <source>Next Match</source>
        <translation>التطابق التالي</translation>
    </message>
    <message id="find.previous">
        <source>Previous Match</source>
        <translation>التطابق السابق</translation>
    </message>
    <message id="find.search">
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message id="folder.grid_mode">
        <source>Grid</source>
        <translation>شبكة</translation>
    </message>
    <message id="folder.list_mode">
        <source>List</source>
        <translation>قائمة</translation>
    </message>
    <message id="folder.readme">
        <source>Read Me</source>
        <translation>اقرأني</translation>
    </message>
    <message id="font.book">
        <source>Open in Font Manager</source>
        <translation>فتح في مدير الخطوط</translation>
    </message>
    <message id="font.install">
        <source>Install</source>
        <translation>تثبيت</translation>
    </message>
    <message id="log.follow">
        <source>Follow End of Log</source>
        <translation>متابعة نهاية السجل</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading Appearance</source>
        <translation>مظهر القراءة</translation>
    </message>
    <message id="pdf.appearance">
        <source>Reading Tint</source>
        <translation>صبغة القراءة</translation>
    </message>
    <message id="pdf.paper.green">
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message id="pdf.paper.night">
        <source>Night</source>
        <translation>ليلي</translation>
    </message>
    <message id="pdf.paper.sepia">
        <source>Sepia</source>
        <translation>بني داكن</translation>
    </message>
    <message id="pdf.paper.swiss">
        <source>White</source>
        <translation>أبيض</translation>
    </message>
    <message id="pdf.sidebar">
        <source>Sidebar</source>
        <translation>الشريط الجانبي</translation>
    </message>
    <message id="pdf.translate">
        <source>Translate</source>
        <translation>ترجمة</translation>
    </message>
    <message id="presentation.next">
        <source>Next Slide</source>
        <translation>الشريحة التالية</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous Slide</source>
        <translation>الشريحة السابقة</translation>
    </message>
    <message id="presentation.thumbnails">
        <source>Slide Thumbnails</source>
        <translation>مصغرات الشرائح</translation>
    </message>
    <message id="rich.copy">
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message id="rich.copy_rich_text">
        <source>Copy Rich Text</source>
        <translation>نسخ النص المنسق</translation>
    </message>
    <message id="rich.copy_text">
        <source>Copy Text</source>
        <translation>نسخ النص</translation>
    </message>
    <message id="rich.export">
        <source>Export PDF</source>
        <translation>تصدير PDF</translation>
    </message>
    <message id="share.copy_file">
        <source>Copy File</source>
        <translation>نسخ الملف</translation>
    </message>
    <message id="share.copy_path">
        <source>Copy Path</source>
        <translation>نسخ المسار</translation>
    </message>
    <message id="share.email">
        <source>Send by E-mail</source>
        <translation>إرسال بالبريد الإلكتروني</translation>
    </message>
    <message id="sheet.export">
        <source>Export Sheet</source>
        <translation>تصدير الورقة</translation>
    </message>
    <message id="structure.copy_formatted">
        <source>Copy Formatted JSON</source>
        <translation>نسخ JSON منسقًا</translation>
    </message>
    <message id="structure.format">
        <source>Format</source>
        <translation>تنسيق</translation>
    </message>
    <message id="structure.minify">
        <source>Minify</source>
        <translation>ضغط</translation>
    </message>
    <message id="structure.raw">
        <source>Raw</source>
        <translation>خام</translation>
    </message>
    <message id="structure.tree">
        <source>Tree</source>
        <translation>شجرة</translation>
    </message>
    <message id="table.add_row">
        <source>Add Row</source>
        <translation>إضافة صف</translation>
    </message>
    <message id="table.copy_json">
        <source>Copy as JSON</source>
        <translation>نسخ كـ JSON</translation>
    </message>
    <message id="table.copy_markdown">
        <source>Copy as Markdown</source>
        <translation>نسخ كـ Markdown</translation>
    </message>
    <message id="table.delete_row">
        <source>Delete Rows</source>
        <translation>حذف الصفوف</translation>
    </message>
    <message id="table.json">
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message id="table.markdown">
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message id="zoom.fit">
        <source>Zoom to Fit</source>
        <translation>ملاءمة الحجم</translation>
    </message>
    <message id="zoom.in">
        <source>Zoom In</source>
        <translation>تكبير</translation>
    </message>
    <message id="zoom.out">
        <source>Zoom Out</source>
        <translation>تصغير</translation>
    </message>
    <message id="file.apps_finding">
        <source>Finding Applications…</source>
        <translation>جارٍ البحث عن التطبيقات…</translation>
    </message>
</context>
</TS>
