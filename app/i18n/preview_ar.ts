<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.export">
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message id="action.close">
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message id="preview.unsupported_hint">
        <source>Brevix cannot show this kind of file. You can open it in the file manager.</source>
        <translation>لا يستطيع Brevix عرض هذا النوع من الملفات. يمكنك فتحه في مدير الملفات.</translation>
    </message>
    <message id="preview.welcome_hint">
        <source>Open a file or drop one here to preview it.</source>
        <translation>افتح ملفًا أو أسقطه هنا لمعاينته.</translation>
    </message>
    <message id="preview.open_file">
        <source>Open File…</source>
        <translation>فتح ملف…</translation>
    </message>
    <message id="permission.files.denied_title_fmt">
        <source>Brevix cannot read “%1”</source>
        <translation>لا يستطيع Brevix قراءة «%1»</translation>
    </message>
    <message id="permission.files.denied_title_generic">
        <source>Brevix cannot read this folder</source>
        <translation>لا يستطيع Brevix قراءة هذا المجلد</translation>
    </message>
    <message id="permission.files.denied_detail">
        <source>The permissions of this location do not let Brevix read the file. Change them in the file manager and the preview opens by itself.</source>
        <translation>لا تسمح أذونات هذا الموقع لـ Brevix بقراءة الملف. غيّرها في مدير الملفات وستُفتح المعاينة تلقائيًا.</translation>
    </message>
    <message id="permission.files.open_settings">
        <source>Show Folder</source>
        <translation>إظهار المجلد</translation>
    </message>
    <message id="permission.files.retry">
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message id="file.external.modified">
        <source>This file was changed by another application.</source>
        <translation>غيّر تطبيق آخر هذا الملف.</translation>
    </message>
    <message id="file.external.deleted">
        <source>This file was deleted or moved by another application.</source>
        <translation>حذف تطبيق آخر هذا الملف أو نقله.</translation>
    </message>
    <message id="file.external.reload">
        <source>Reload</source>
        <translation>إعادة التحميل</translation>
    </message>
    <message id="file.external.keep">
        <source>Keep My Version</source>
        <translation>إبقاء نسختي</translation>
    </message>
    <message id="status.unsaved_changes">
        <source>Unsaved changes</source>
        <translation>تغييرات غير محفوظة</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>حدث خطأ ما</translation>
    </message>
    <message id="archive.temporary">
        <source>Temporary copy from an archive</source>
        <translation>نسخة مؤقتة من أرشيف</translation>
    </message>
    <message id="table.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>%1 صفوف × %2 أعمدة</translation>
    </message>
    <message id="table.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1 صف × %2 أعمدة</translation>
    </message>
    <message id="table.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>%1 صفوف × %2 عمود</translation>
    </message>
    <message id="table.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1 صف × %2 عمود</translation>
    </message>
</context>
</TS>
