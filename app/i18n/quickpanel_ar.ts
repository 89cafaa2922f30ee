<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_intercept.needs_permission">
        <source>Needs setup</source>
        <translation>يحتاج إلى إعداد</translation>
    </message>
    <message id="settings.space_intercept.checking">
        <source>Checking…</source>
        <translation>جارٍ التحقق…</translation>
    </message>
    <message id="settings.space_intercept.active">
        <source>Active</source>
        <translation>نشط</translation>
    </message>
    <message id="settings.space_intercept.off">
        <source>Off</source>
        <translation>متوقف</translation>
    </message>
    <message id="permission.pane.accessibility">
        <source>Accessibility</source>
        <translation>إمكانية الوصول</translation>
    </message>
    <message id="permission.guide.header_title_fmt">
        <source>Set up %1</source>
        <translation>إعداد %1</translation>
    </message>
    <message id="permission.guide.step1_fmt">
        <source>Open %1 in your desktop's settings and turn assistive technologies on.</source>
        <translation>افتح %1 في إعدادات سطح المكتب وفعّل التقنيات المساعدة.</translation>
    </message>
    <message id="permission.guide.step2">
        <source>Open folders in Thunar's list view, with the full path in the title.</source>
        <translation>افتح المجلدات في عرض القائمة في Thunar، مع المسار الكامل في العنوان.</translation>
    </message>
    <message id="permission.guide.check.x11">
        <source>An X11 session (Wayland is not supported)</source>
        <translation>جلسة X11 (لا يُدعم Wayland)</translation>
    </message>
    <message id="permission.guide.check.bus">
        <source>The accessibility bus is on</source>
        <translation>ناقل إمكانية الوصول مفعّل</translation>
    </message>
    <message id="permission.guide.check.bus_action">
        <source>Turn on</source>
        <translation>تفعيل</translation>
    </message>
    <message id="permission.guide.check.thunar">
        <source>Thunar opens folders in the list view, with the full path in the title</source>
        <translation>يفتح Thunar المجلدات في عرض القائمة، مع المسار الكامل في العنوان</translation>
    </message>
    <message id="permission.guide.check.thunar_action">
        <source>Set up Thunar</source>
        <translation>إعداد Thunar</translation>
    </message>
    <message id="permission.guide.check.thunar_failed">
        <source>Thunar's settings could not be changed (is xfconf-query installed?).</source>
        <translation>تعذر تغيير إعدادات Thunar (هل xfconf-query مثبت؟).</translation>
    </message>
    <message id="permission.guide.check.thunar_restore_failed">
        <source>The list view stays set, but the full path could not be set.</source>
        <translation>بقي عرض القائمة مضبوطًا، لكن تعذر ضبط المسار الكامل.</translation>
    </message>
    <message id="permission.guide.reopen">
        <source>Open settings again</source>
        <translation>فتح الإعدادات مجددًا</translation>
    </message>
    <message id="permission.guide.got_it">
        <source>Got it</source>
        <translation>فهمت</translation>
    </message>
    <message id="permission.guide.granted_title">
        <source>All set</source>
        <translation>كل شيء جاهز</translation>
    </message>
    <message id="permission.guide.granted_subtitle">
        <source>The space bar now previews files in Thunar.</source>
        <translation>صار مفتاح المسافة يعاين الملفات في Thunar.</translation>
    </message>
    <message id="permission.files.guide.header">
        <source>Allow access to the folder</source>
        <translation>السماح بالوصول إلى المجلد</translation>
    </message>
    <message id="permission.files.guide.refused">
        <source>Brevix was refused permission to read this folder.</source>
        <translation>رُفض منح Brevix إذن قراءة هذا المجلد.</translation>
    </message>
    <message id="permission.files.guide.sample_folder">
        <source>Documents</source>
        <translation>المستندات</translation>
    </message>
    <message id="permission.files.guide.step1">
        <source>Open the folder's permissions in the file manager.</source>
        <translation>افتح أذونات المجلد في مدير الملفات.</translation>
    </message>
    <message id="permission.files.guide.step2_fmt">
        <source>Give your user read access to “%1”.</source>
        <translation>امنح مستخدمك إذن القراءة لـ «%1».</translation>
    </message>
    <message id="permission.files.guide.step2_generic">
        <source>Give your user read access to the folder.</source>
        <translation>امنح مستخدمك إذن القراءة للمجلد.</translation>
    </message>
    <message id="permission.files.guide.granted_title">
        <source>Access granted</source>
        <translation>مُنح الوصول</translation>
    </message>
    <message id="permission.files.guide.granted_subtitle">
        <source>Brevix can read the file now.</source>
        <translation>يستطيع Brevix قراءة الملف الآن.</translation>
    </message>
</context>
</TS>
