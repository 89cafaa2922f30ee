<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="welcome.hero.code">
        <source>Review code</source>
        <translation>مراجعة الشيفرة</translation>
    </message>
    <message id="welcome.hero.image">
        <source>Cut out images</source>
        <translation>قص الصور</translation>
    </message>
    <message id="welcome.hero.markdown">
        <source>Render Markdown</source>
        <translation>عرض Markdown</translation>
    </message>
    <message id="welcome.hero.media">
        <source>Trim media</source>
        <translation>تشذيب الوسائط</translation>
    </message>
    <message id="welcome.hero.pdf">
        <source>Edit PDFs</source>
        <translation>تحرير ملفات PDF</translation>
    </message>
    <message id="welcome.hero.table">
        <source>Rearrange tables</source>
        <translation>إعادة ترتيب الجداول</translation>
    </message>
    <message id="feedback.footer.title">
        <source>Send feedback</source>
        <translation>إرسال ملاحظات</translation>
    </message>
    <message id="onboarding.space.enable">
        <source>Turn on space-bar preview</source>
        <translation>تفعيل المعاينة بمفتاح المسافة</translation>
    </message>
    <message id="welcome.drop.subtitle">
        <source>Release to preview it here</source>
        <translation>أفلت لمعاينته هنا</translation>
    </message>
    <message id="welcome.drop.title">
        <source>Drop a file to open it</source>
        <translation>أسقط ملفًا لفتحه</translation>
    </message>
    <message id="welcome.guide.arrows_detail">
        <source>Move to the next or previous file</source>
        <translation>الانتقال إلى الملف التالي أو السابق</translation>
    </message>
    <message id="welcome.guide.drop_detail">
        <source>Drop a file here or choose one</source>
        <translation>أسقط ملفًا هنا أو اختر واحدًا</translation>
    </message>
    <message id="welcome.guide.drop_key">
        <source>Drop</source>
        <translation>إسقاط</translation>
    </message>
    <message id="welcome.guide.edit_detail">
        <source>Edit the file in place</source>
        <translation>تحرير الملف في مكانه</translation>
    </message>
    <message id="welcome.guide.ready">
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message id="welcome.guide.space_detail">
        <source>Preview the selected file in Thunar</source>
        <translation>معاينة الملف المحدد في Thunar</translation>
    </message>
    <message id="welcome.guide.title">
        <source>Shortcuts</source>
        <translation>الاختصارات</translation>
    </message>
    <message id="welcome.open_finder">
        <source>Open the file manager</source>
        <translation>فتح مدير الملفات</translation>
    </message>
    <message id="welcome.quickstart.defaults">
        <source>Default app</source>
        <translation>التطبيق المبدئي</translation>
    </message>
    <message id="welcome.quickstart.defaults_detail">
        <source>Open files with Brevix by default</source>
        <translation>فتح الملفات باستخدام Brevix افتراضيًا</translation>
    </message>
    <message id="welcome.quickstart.setup">
        <source>Set up</source>
        <translation>إعداد</translation>
    </message>
    <message id="welcome.quickstart.space_detail">
        <source>Press space in Thunar to preview</source>
        <translation>اضغط المسافة في Thunar للمعاينة</translation>
    </message>
    <message id="welcome.quickstart.title">
        <source>Quick start</source>
        <translation>بدء سريع</translation>
    </message>
    <message id="welcome.ready.subtitle">
        <source>Select a file in Thunar and press the space bar.</source>
        <translation>حدّد ملفًا في Thunar واضغط مفتاح المسافة.</translation>
    </message>
    <message id="welcome.recent.clear">
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message id="welcome.recent.open">
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message id="welcome.recent.remove">
        <source>Remove from Recents</source>
        <translation>إزالة من الأخيرة</translation>
    </message>
    <message id="welcome.recent.title">
        <source>RECENT FILES</source>
        <translation>الملفات الأخيرة</translation>
    </message>
    <message id="welcome.setup.active_count_fmt">
        <source>Opens %1 kinds of files</source>
        <translation>يفتح %1 أنواع من الملفات</translation>
    </message>
    <message id="welcome.setup.allow">
        <source>Allow</source>
        <translation>سماح</translation>
    </message>
    <message id="welcome.setup.checking">
        <source>Checking…</source>
        <translation>جارٍ التحقق…</translation>
    </message>
    <message id="welcome.setup.enable">
        <source>Turn on</source>
        <translation>تفعيل</translation>
    </message>
    <message id="welcome.setup.enabled">
        <source>On</source>
        <translation>مفعّل</translation>
    </message>
    <message id="welcome.setup.progress_fmt">
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message id="welcome.unready.subtitle">
        <source>Turn on the space-bar preview to look into files from Thunar.</source>
        <translation>فعّل المعاينة بمفتاح المسافة للاطلاع على الملفات من Thunar.</translation>
    </message>
</context>
</TS>
