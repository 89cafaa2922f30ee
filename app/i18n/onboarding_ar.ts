<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="onboarding.back">
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message id="onboarding.continue">
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message id="onboarding.defaults.applied">
        <source>Applied</source>
        <translation>طُبّق</translation>
    </message>
    <message id="onboarding.defaults.apply">
        <source>Use Brevix</source>
        <translation>استخدام Brevix</translation>
    </message>
    <message id="onboarding.defaults.examples">
        <source>For example</source>
        <translation>على سبيل المثال</translation>
    </message>
    <message id="onboarding.defaults.note">
        <source>You can change this any time in Settings.</source>
        <translation>يمكنك تغيير هذا في أي وقت من الإعدادات.</translation>
    </message>
    <message id="onboarding.defaults.protect">
        <source>Your other applications stay as they are</source>
        <translation>تبقى تطبيقاتك الأخرى كما هي</translation>
    </message>
    <message id="onboarding.defaults.protect_detail">
        <source>Brevix changes only the recommended file types.</source>
        <translation>لا يغيّر Brevix إلا أنواع الملفات الموصى بها.</translation>
    </message>
    <message id="onboarding.defaults.title">
        <source>Open files with Brevix</source>
        <translation>فتح الملفات باستخدام Brevix</translation>
    </message>
    <message id="onboarding.diagram.detail">
        <source>How a file becomes a preview and an export.</source>
        <translation>كيف يتحول الملف إلى معاينة وتصدير.</translation>
    </message>
    <message id="onboarding.diagram.file">
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message id="onboarding.diagram.parse">
        <source>Parse</source>
        <translation>تحليل</translation>
    </message>
    <message id="onboarding.diagram.preview">
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message id="onboarding.diagram.title">
        <source>Preview pipeline</source>
        <translation>مسار المعاينة</translation>
    </message>
    <message id="onboarding.finish">
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message id="onboarding.finish_finder">
        <source>Open Thunar</source>
        <translation>فتح Thunar</translation>
    </message>
    <message id="onboarding.later">
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message id="onboarding.leaf.collection">
        <source>HERBARIUM · NO. 12</source>
        <translation>معشبة · رقم 12</translation>
    </message>
    <message id="onboarding.leaf.contact">
        <source>ana@cadro.example</source>
        <translation>ana@cadro.example</translation>
    </message>
    <message id="onboarding.leaf.species">
        <source>Ficus lyrata</source>
        <translation>Ficus lyrata</translation>
    </message>
    <message id="onboarding.report.growth">
        <source>Growth ahead of plan</source>
        <translation>نمو يفوق الخطة</translation>
    </message>
    <message id="onboarding.report.label">
        <source>REPORT</source>
        <translation>تقرير</translation>
    </message>
    <message id="onboarding.report.orders">
        <source>1,284 orders this quarter</source>
        <translation>1,284 طلبًا هذا الربع</translation>
    </message>
    <message id="onboarding.report.quarter">
        <source>Q3 2026</source>
        <translation>الربع الثالث 2026</translation>
    </message>
    <message id="onboarding.report.refined">
        <source>Q3 sales soar</source>
        <translation>مبيعات الربع الثالث تحلّق</translation>
    </message>
    <message id="onboarding.report.title">
        <source>Q3 sales</source>
        <translation>مبيعات الربع الثالث</translation>
    </message>
    <message id="onboarding.sales.east">
        <source>East</source>
        <translation>الشرق</translation>
    </message>
    <message id="onboarding.sales.growth">
        <source>Growth</source>
        <translation>النمو</translation>
    </message>
    <message id="onboarding.sales.north">
        <source>North</source>
        <translation>الشمال</translation>
    </message>
    <message id="onboarding.sales.orders">
        <source>Orders</source>
        <translation>الطلبات</translation>
    </message>
    <message id="onboarding.sales.region">
        <source>Region</source>
        <translation>المنطقة</translation>
    </message>
    <message id="onboarding.sales.revenue">
        <source>Revenue</source>
        <translation>الإيرادات</translation>
    </message>
    <message id="onboarding.sales.south">
        <source>South</source>
        <translation>الجنوب</translation>
    </message>
    <message id="onboarding.sales.total">
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message id="onboarding.sales.west">
        <source>West</source>
        <translation>الغرب</translation>
    </message>
    <message id="onboarding.space.checking">
        <source>Checking that Brevix can read Thunar's file list…</source>
        <translation>جارٍ التحقق من قدرة Brevix على قراءة قائمة ملفات Thunar…</translation>
    </message>
    <message id="onboarding.space.enable_detail">
        <source>Brevix is allowed to see the space bar; switch the preview on.</source>
        <translation>يُسمح لـ Brevix برؤية مفتاح المسافة؛ شغّل المعاينة.</translation>
    </message>
    <message id="onboarding.space.ready_detail">
        <source>Press Space on a file in Thunar to preview it.</source>
        <translation>اضغط المسافة على ملف في Thunar لمعاينته.</translation>
    </message>
    <message id="onboarding.space.subtitle">
        <source>Select a file in Thunar and press Space. Try it here: Space, Up and Down work.</source>
        <translation>حدّد ملفًا في Thunar واضغط المسافة. جرّب هنا: المسافة والسهمان لأعلى ولأسفل تعمل.</translation>
    </message>
    <message id="onboarding.space.thunar_apply">
        <source>Use List View</source>
        <translation>استخدام عرض القائمة</translation>
    </message>
    <message id="onboarding.space.thunar_hint">
        <source>Thunar shows the space-bar preview best in its list view with full paths in the title.</source>
        <translation>يعرض Thunar معاينة مفتاح المسافة على أفضل وجه في عرض القائمة مع المسار الكامل في العنوان.</translation>
    </message>
    <message id="onboarding.space.title">
        <source>Preview with the space bar</source>
        <translation>المعاينة بمفتاح المسافة</translation>
    </message>
    <message id="onboarding.welcome.title">
        <source>Welcome to Brevix</source>
        <translation>مرحبًا بك في Brevix</translation>
    </message>
    <message id="onboarding.welcome.subtitle">
        <source>Look into any file with the space bar, right from Thunar.</source>
        <translation>اطّلع على أي ملف بمفتاح المسافة، مباشرة من Thunar.</translation>
    </message>
    <message id="onboarding.start">
        <source>Get Started</source>
        <translation>لنبدأ</translation>
    </message>
    <message id="onboarding.tools.cutout">
        <source>Cut Out</source>
        <translation>قص</translation>
    </message>
    <message id="onboarding.tools.mermaid">
        <source>Diagram</source>
        <translation>مخطط</translation>
    </message>
    <message id="onboarding.tools.mosaic">
        <source>Mosaic</source>
        <translation>فسيفساء</translation>
    </message>
    <message id="onboarding.tools.ocr">
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message id="onboarding.tools.paper">
        <source>Paper</source>
        <translation>ورق</translation>
    </message>
    <message id="onboarding.tools.reorder">
        <source>Reorder</source>
        <translation>إعادة ترتيب</translation>
    </message>
    <message id="pdf.highlight_short">
        <source>Highlight</source>
        <translation>تظليل</translation>
    </message>
    <message id="settings.default_apps.count_fmt">
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message id="welcome.space.ready">
        <source>Space-bar preview is on</source>
        <translation>معاينة مفتاح المسافة مفعّلة</translation>
    </message>
</context>
</TS>
