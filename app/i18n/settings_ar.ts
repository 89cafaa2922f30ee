<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_glim.title">
        <source>Space Bar</source>
        <translation>مفتاح المسافة</translation>
    </message>
    <message id="settings.default_apps.title">
        <source>Default Apps</source>
        <translation>التطبيقات المبدئية</translation>
    </message>
    <message id="settings.general.title">
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message id="settings.default_apps.active_badge_fmt">
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message id="settings.version_fmt">
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message id="settings.default_apps.active_subtitle_fmt">
        <source>Brevix opens %1 of these groups with a double-click in Thunar.</source>
        <translation>يفتح Brevix %1 من هذه المجموعات بالنقر المزدوج في Thunar.</translation>
    </message>
    <message id="settings.default_apps.subtitle_empty">
        <source>Choose which files a double-click in Thunar opens in Brevix.</source>
        <translation>اختر الملفات التي يفتحها النقر المزدوج في Thunar باستخدام Brevix.</translation>
    </message>
    <message id="settings.set_recommended_default">
        <source>Set Recommended</source>
        <translation>ضبط الموصى به</translation>
    </message>
    <message id="settings.default_apps.recommended_title">
        <source>Recommended</source>
        <translation>موصى به</translation>
    </message>
    <message id="settings.default_apps.optional_title">
        <source>Optional</source>
        <translation>اختياري</translation>
    </message>
    <message id="settings.default_apps.optional_subtitle">
        <source>These kinds usually have an application of their own. Make Brevix their default only if you prefer it.</source>
        <translation>لهذه الأنواع عادةً تطبيق خاص بها. اجعل Brevix مبدئيًا لها فقط إن كنت تفضّله.</translation>
    </message>
    <message id="settings.is_default">
        <source>Default</source>
        <translation>مبدئي</translation>
    </message>
    <message id="settings.set_default">
        <source>Set as Default</source>
        <translation>تعيين كمبدئي</translation>
    </message>
    <message id="settings.current_app_fmt">
        <source>Opens with %1</source>
        <translation>يُفتح باستخدام %1</translation>
    </message>
    <message id="settings.extensions.more_fmt">
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message id="settings.extensions.unclaimed_fmt">
        <source>Not claimed on this system: %1. The MIME database gives these extensions to other kinds of file, so they keep their own application.</source>
        <translation>غير مُطالَب به على هذا النظام: %1. تنسب قاعدة بيانات MIME هذه الامتدادات إلى أنواع ملفات أخرى، لذا تحتفظ بتطبيقها الخاص.</translation>
    </message>
    <message id="settings.applying">
        <source>Applying…</source>
        <translation>جارٍ التطبيق…</translation>
    </message>
    <message id="settings.applied_success">
        <source>Default applications updated</source>
        <translation>حُدّثت التطبيقات المبدئية</translation>
    </message>
    <message id="settings.apply_incomplete">
        <source>Some groups still open with another application.</source>
        <translation>لا تزال بعض المجموعات تُفتح بتطبيق آخر.</translation>
    </message>
    <message id="settings.space_intercept.subtitle">
        <source>Press the space bar in Thunar to preview the selected file.</source>
        <translation>اضغط مفتاح المسافة في Thunar لمعاينة الملف المحدد.</translation>
    </message>
    <message id="settings.space_glim.section_title">
        <source>Space-Bar Preview</source>
        <translation>المعاينة بمفتاح المسافة</translation>
    </message>
    <message id="settings.shortcut.space">
        <source>Space</source>
        <translation>مسافة</translation>
    </message>
    <message id="settings.shortcut.toggle">
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message id="settings.shortcut.up">
        <source>↑</source>
        <translation>↑</translation>
    </message>
    <message id="settings.shortcut.down">
        <source>↓</source>
        <translation>↓</translation>
    </message>
    <message id="settings.shortcut.navigate">
        <source>Move</source>
        <translation>تنقّل</translation>
    </message>
    <message id="settings.shortcut.command">
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message id="settings.shortcut.e">
        <source>E</source>
        <translation>E</translation>
    </message>
    <message id="settings.shortcut.edit">
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message id="settings.shortcut.escape">
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message id="settings.space_intercept.permission_hint_fmt">
        <source>Brevix needs %1 to see the space bar in Thunar.</source>
        <translation>يحتاج Brevix إلى %1 لرؤية مفتاح المسافة في Thunar.</translation>
    </message>
    <message id="settings.space_intercept.finding.accessibility_off">
        <source>Accessibility is off, so Brevix cannot see the space bar in Thunar.</source>
        <translation>إمكانية الوصول معطلة، لذا لا يستطيع Brevix رؤية مفتاح المسافة في Thunar.</translation>
    </message>
    <message id="settings.space_intercept.finding.turn_on">
        <source>Turn On</source>
        <translation>تفعيل</translation>
    </message>
    <message id="settings.space_intercept.finding.icon_view">
        <source>Thunar shows icons: use its list view.</source>
        <translation>يعرض Thunar أيقونات: استخدم عرض القائمة فيه.</translation>
    </message>
    <message id="settings.space_intercept.finding.use_list_view">
        <source>Use List View</source>
        <translation>استخدام عرض القائمة</translation>
    </message>
    <message id="settings.space_intercept.finding.not_found">
        <source>Open Thunar, so that Brevix can find it.</source>
        <translation>افتح Thunar ليتمكن Brevix من العثور عليه.</translation>
    </message>
    <message id="settings.space_intercept.finding.open_thunar">
        <source>Open Thunar</source>
        <translation>فتح Thunar</translation>
    </message>
    <message id="settings.space_intercept.grant">
        <source>Set Up</source>
        <translation>إعداد</translation>
    </message>
    <message id="settings.space_intercept.tap_inactive">
        <source>The space bar is not being watched right now.</source>
        <translation>مفتاح المسافة غير مراقَب حاليًا.</translation>
    </message>
    <message id="settings.space_intercept.restart_tap">
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message id="settings.thunar.title">
        <source>Thunar</source>
        <translation>Thunar</translation>
    </message>
    <message id="settings.thunar.subtitle">
        <source>The space bar reads the selected file from Thunar's list view and the folder from the full path in its window title. Open Thunar windows take the title at their next folder change.</source>
        <translation>يقرأ مفتاح المسافة الملف المحدد من عرض القائمة في Thunar، والمجلد من المسار الكامل في عنوان نافذته. تأخذ نوافذ Thunar المفتوحة العنوان عند تغيير المجلد التالي.</translation>
    </message>
    <message id="settings.thunar.apply">
        <source>Set Up Thunar</source>
        <translation>إعداد Thunar</translation>
    </message>
    <message id="settings.thunar.done">
        <source>Set up</source>
        <translation>تم الإعداد</translation>
    </message>
    <message id="settings.thunar.missing">
        <source>Thunar's settings cannot be read: xfconf-query is not installed.</source>
        <translation>تتعذر قراءة إعدادات Thunar: xfconf-query غير مثبت.</translation>
    </message>
    <message id="settings.general.appearance">
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message id="settings.general.behavior">
        <source>Behaviour</source>
        <translation>السلوك</translation>
    </message>
    <message id="settings.general.updates">
        <source>Updates</source>
        <translation>التحديثات</translation>
    </message>
    <message id="settings.appearance.title">
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message id="settings.appearance.subtitle">
        <source>Follow the desktop, or keep Brevix light or dark.</source>
        <translation>اتّبع سطح المكتب، أو أبقِ Brevix فاتحًا أو داكنًا.</translation>
    </message>
    <message id="settings.language.title">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="settings.language.subtitle">
        <source>The language of menus and settings.</source>
        <translation>لغة القوائم والإعدادات.</translation>
    </message>
    <message id="settings.language.relaunch_hint">
        <source>The new language takes effect when Brevix starts again.</source>
        <translation>تسري اللغة الجديدة عند تشغيل Brevix مجددًا.</translation>
    </message>
    <message id="settings.language.relaunch_action">
        <source>Relaunch</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message id="settings.error.not_saved_fmt">
        <source>Settings could not be saved to %1. Changes last only until Brevix quits.</source>
        <translation>تعذر حفظ الإعدادات في %1. تبقى التغييرات سارية حتى إنهاء Brevix فقط.</translation>
    </message>
    <message id="settings.notice.set_aside_fmt">
        <source>The settings file could not be read whole; it is kept as %1, and what could be read goes on.</source>
        <translation>تعذرت قراءة ملف الإعدادات كاملًا؛ حُفظ باسم %1، ويستمر العمل بما أمكنت قراءته.</translation>
    </message>
    <message id="settings.launch_at_login.title">
        <source>Open at Login</source>
        <translation>الفتح عند الولوج</translation>
    </message>
    <message id="settings.launch_at_login.subtitle">
        <source>Start Brevix when you log in, so the space bar works in Thunar at once.</source>
        <translation>شغّل Brevix عند ولوجك، ليعمل مفتاح المسافة في Thunar فورًا.</translation>
    </message>
    <message id="settings.launch_at_login.approval_hint">
        <source>Your desktop must allow Brevix to start at login.</source>
        <translation>يجب أن يسمح سطح المكتب لـ Brevix بالبدء عند الولوج.</translation>
    </message>
    <message id="settings.launch_at_login.open_login_items">
        <source>Show Entry</source>
        <translation>إظهار المدخل</translation>
    </message>
    <message id="settings.updates.current_version_fmt">
        <source>Brevix %1</source>
        <translation>Brevix %1</translation>
    </message>
    <message id="settings.updates.status.up_to_date_fmt">
        <source>Up to date · checked at %1</source>
        <translation>محدَّث · جرى التحقق في %1</translation>
    </message>
    <message id="settings.updates.status.available_fmt">
        <source>Version %1 is available.</source>
        <translation>الإصدار %1 متاح.</translation>
    </message>
    <message id="settings.updates.status.ready_fmt">
        <source>Version %1 is ready to install.</source>
        <translation>الإصدار %1 جاهز للتثبيت.</translation>
    </message>
    <message id="settings.updates.status.installing_fmt">
        <source>Installing version %1…</source>
        <translation>جارٍ تثبيت الإصدار %1…</translation>
    </message>
    <message id="settings.updates.status.idle">
        <source>Not checked yet.</source>
        <translation>لم يجرِ التحقق بعد.</translation>
    </message>
    <message id="settings.updates.status.checking">
        <source>Checking for updates…</source>
        <translation>جارٍ التحقق من وجود تحديثات…</translation>
    </message>
    <message id="settings.updates.action.check">
        <source>Check Now</source>
        <translation>التحقق الآن</translation>
    </message>
    <message id="settings.updates.action.checking">
        <source>Checking…</source>
        <translation>جارٍ التحقق…</translation>
    </message>
    <message id="settings.updates.action.install_fmt">
        <source>Install %1</source>
        <translation>تثبيت %1</translation>
    </message>
    <message id="settings.updates.auto_check.title">
        <source>Check Automatically</source>
        <translation>التحقق تلقائيًا</translation>
    </message>
    <message id="settings.updates.auto_check.subtitle">
        <source>Look for a new version in the background, at most every fifteen minutes.</source>
        <translation>البحث عن إصدار جديد في الخلفية، مرة كل خمس عشرة دقيقة على الأكثر.</translation>
    </message>
    <message id="update.move_apps.short">
        <source>Move Brevix to its installation folder to update it.</source>
        <translation>انقل Brevix إلى مجلد تثبيته لتحديثه.</translation>
    </message>
    <message id="settings.general.reading">
        <source>Reading</source>
        <translation>القراءة</translation>
    </message>
    <message id="settings.general.support">
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message id="settings.hide_dock.title">
        <source>Hide from the Taskbar</source>
        <translation>الإخفاء من شريط المهام</translation>
    </message>
    <message id="settings.hide_dock.subtitle">
        <source>Brevix keeps running in the status area without a taskbar entry.</source>
        <translation>يستمر Brevix في العمل في منطقة الحالة دون مدخل في شريط المهام.</translation>
    </message>
    <message id="settings.reading.swiss">
        <source>Swiss</source>
        <translation>سويسري</translation>
    </message>
    <message id="settings.reading.green">
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message id="settings.reading.decrease">
        <source>Smaller text</source>
        <translation>نص أصغر</translation>
    </message>
    <message id="settings.reading.increase">
        <source>Larger text</source>
        <translation>نص أكبر</translation>
    </message>
    <message id="feedback.settings.title">
        <source>Send Feedback</source>
        <translation>إرسال ملاحظات</translation>
    </message>
    <message id="feedback.settings.subtitle_fmt">
        <source>Write to %1 with ideas or problems.</source>
        <translation>راسل %1 بأفكارك أو مشكلاتك.</translation>
    </message>
    <message id="feedback.action.send">
        <source>Write</source>
        <translation>كتابة</translation>
    </message>
    <message id="settings.website.title">
        <source>Web Site</source>
        <translation>الموقع الإلكتروني</translation>
    </message>
    <message id="settings.website.open">
        <source>Visit</source>
        <translation>زيارة</translation>
    </message>
</context>
</TS>
