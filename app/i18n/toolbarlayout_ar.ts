<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="%@ · %lldpx">
        <source>%1 · %2px</source>
        <translation>%1 · %2px</translation>
    </message>
    <message id="action.open_in_browser">
        <source>Open in Browser</source>
        <translation>فتح في المتصفح</translation>
    </message>
    <message id="action.reload">
        <source>Reload</source>
        <translation>إعادة التحميل</translation>
    </message>
    <message id="audio.bit_rate">
        <source>Bit Rate</source>
        <translation>معدل البت</translation>
    </message>
    <message id="audio.channels">
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
    <message id="audio.export.title">
        <source>Export Audio</source>
        <translation>تصدير الصوت</translation>
    </message>
    <message id="audio.format">
        <source>Format</source>
        <translation>التنسيق</translation>
    </message>
    <message id="audio.info">
        <source>Audio Info</source>
        <translation>معلومات الصوت</translation>
    </message>
    <message id="audio.sample_rate">
        <source>Sample Rate</source>
        <translation>معدل العينات</translation>
    </message>
    <message id="file.copy_path">
        <source>Copy Path</source>
        <translation>نسخ المسار</translation>
    </message>
    <message id="file.more">
        <source>More</source>
        <translation>المزيد</translation>
    </message>
    <message id="html.copy_png">
        <source>Copy as PNG</source>
        <translation>نسخ كـ PNG</translation>
    </message>
    <message id="html.copy_source">
        <source>Copy Source</source>
        <translation>نسخ المصدر</translation>
    </message>
    <message id="html.export">
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message id="html.save_png">
        <source>Save as PNG…</source>
        <translation>حفظ كـ PNG…</translation>
    </message>
    <message id="html.source">
        <source>Show Source</source>
        <translation>إظهار المصدر</translation>
    </message>
    <message id="html.viewport">
        <source>Viewport</source>
        <translation>منفذ العرض</translation>
    </message>
    <message id="image.action.copy_png_plain">
        <source>Copy as PNG</source>
        <translation>نسخ كـ PNG</translation>
    </message>
    <message id="image.action.cutout">
        <source>Cut Out Subject</source>
        <translation>قص العنصر الرئيسي</translation>
    </message>
    <message id="image.action.cutout_short">
        <source>Cut Out</source>
        <translation>قص</translation>
    </message>
    <message id="image.action.filmstrip_hide">
        <source>Hide Filmstrip</source>
        <translation>إخفاء شريط الصور</translation>
    </message>
    <message id="image.action.filmstrip_show">
        <source>Show Filmstrip</source>
        <translation>إظهار شريط الصور</translation>
    </message>
    <message id="image.action.ocr">
        <source>Recognize Text</source>
        <translation>التعرف على النص</translation>
    </message>
    <message id="image.action.ocr_short">
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message id="image.action.original">
        <source>Original</source>
        <translation>الأصل</translation>
    </message>
    <message id="image.backdrop.adaptive">
        <source>Adaptive</source>
        <translation>تكيّفي</translation>
    </message>
    <message id="image.backdrop.checkerboard">
        <source>Checkerboard</source>
        <translation>رقعة شطرنج</translation>
    </message>
    <message id="image.backdrop.dark">
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message id="image.backdrop.light">
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message id="image.backdrop.title">
        <source>Backdrop</source>
        <translation>الخلفية</translation>
    </message>
    <message id="image.translate.action">
        <source>Translate</source>
        <translation>ترجمة</translation>
    </message>
    <message id="image.translate.title">
        <source>Translate Image</source>
        <translation>ترجمة الصورة</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as Rich Text</source>
        <translation>نسخ كنص منسق</translation>
    </message>
    <message id="md.export.docx">
        <source>Word Document</source>
        <translation>مستند Word</translation>
    </message>
    <message id="md.export.html">
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message id="md.export.pdf">
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message id="md.export.png">
        <source>PNG Image</source>
        <translation>صورة PNG</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message id="media.duration">
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message id="media.export.full_duration">
        <source>Full length</source>
        <translation>الطول الكامل</translation>
    </message>
    <message id="media.export.save">
        <source>Save…</source>
        <translation>حفظ…</translation>
    </message>
    <message id="media.mute">
        <source>Mute</source>
        <translation>كتم</translation>
    </message>
    <message id="media.speed">
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message id="media.unmute">
        <source>Unmute</source>
        <translation>إلغاء الكتم</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message id="mode.preview">
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message id="quickglim.open_window">
        <source>Open in Window</source>
        <translation>فتح في نافذة</translation>
    </message>
    <message id="video.edit.strip_audio">
        <source>Remove audio track</source>
        <translation>إزالة المسار الصوتي</translation>
    </message>
    <message id="video.export.title">
        <source>Export Clip</source>
        <translation>تصدير المقطع</translation>
    </message>
    <message id="video.export_clip">
        <source>Export Clip…</source>
        <translation>تصدير المقطع…</translation>
    </message>
    <message id="video.frame">
        <source>Frame</source>
        <translation>الإطار</translation>
    </message>
    <message id="video.frame.annotate">
        <source>Annotate Frame</source>
        <translation>التعليق على الإطار</translation>
    </message>
    <message id="video.frame.copy">
        <source>Copy Frame</source>
        <translation>نسخ الإطار</translation>
    </message>
    <message id="video.frame.save">
        <source>Save Frame…</source>
        <translation>حفظ الإطار…</translation>
    </message>
</context>
</TS>
