<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.up_to_date.title">
        <source>You're up to date!</source>
        <translation>لديك أحدث إصدار!</translation>
    </message>
    <message id="update.up_to_date.message_fmt">
        <source>Brevix %1 is currently the newest version available.</source>
        <translation>Brevix %1 هو أحدث إصدار متاح حاليًا.</translation>
    </message>
    <message id="update.move_apps.title">
        <source>Brevix can't update itself here</source>
        <translation>لا يستطيع Brevix تحديث نفسه هنا</translation>
    </message>
    <message id="update.move_apps.message">
        <source>Brevix is installed in a folder you cannot write to, such as a system package. Update it with the package manager that installed it, or install a copy in a folder you own.</source>
        <translation>Brevix مثبت في مجلد لا يمكنك الكتابة فيه، كحزمة نظام مثلًا. حدّثه بمدير الحزم الذي ثبّته، أو ثبّت نسخة في مجلد تملكه.</translation>
    </message>
    <message id="update.move_apps.open_folder">
        <source>Open Installation Folder</source>
        <translation>فتح مجلد التثبيت</translation>
    </message>
    <message id="action.settings">
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message id="menu.onboarding">
        <source>Welcome Tour…</source>
        <translation>جولة الترحيب…</translation>
    </message>
    <message id="update.menu.check">
        <source>Check for Updates…</source>
        <translation>التحقق من وجود تحديثات…</translation>
    </message>
    <message id="feedback.menu.title">
        <source>Send Feedback…</source>
        <translation>إرسال ملاحظات…</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Brevix</source>
        <translation>إنهاء Brevix</translation>
    </message>
    <message id="menu.file">
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message id="menu.edit">
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message id="action.open_file">
        <source>Open…</source>
        <translation>فتح…</translation>
    </message>
    <message id="action.save">
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message id="action.save_as">
        <source>Save As…</source>
        <translation>حفظ باسم…</translation>
    </message>
    <message id="action.reveal_in_finder">
        <source>Show in Files</source>
        <translation>إظهار في الملفات</translation>
    </message>
    <message id="menu.close_window">
        <source>Close Window</source>
        <translation>إغلاق النافذة</translation>
    </message>
    <message id="edit.undo">
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message id="edit.redo">
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message id="edit.cut">
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message id="edit.copy">
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message id="edit.paste">
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message id="edit.select_all">
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message id="update.menu.move_apps">
        <source>Update Brevix…</source>
        <translation>تحديث Brevix…</translation>
    </message>
    <message id="update.menu.retry_fmt">
        <source>Retry Update to %1</source>
        <translation>إعادة محاولة التحديث إلى %1</translation>
    </message>
    <message id="update.menu.install_fmt">
        <source>Install Update %1</source>
        <translation>تثبيت التحديث %1</translation>
    </message>
    <message id="menu.recent_files">
        <source>Recent Files</source>
        <translation>الملفات الأخيرة</translation>
    </message>
    <message id="action.cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="update.progress.title">
        <source>Software Update</source>
        <translation>تحديث البرمجيات</translation>
    </message>
    <message id="update.progress.checking">
        <source>Checking for updates…</source>
        <translation>جارٍ التحقق من وجود تحديثات…</translation>
    </message>
    <message id="update.progress.downloading">
        <source>Downloading the update…</source>
        <translation>جارٍ تنزيل التحديث…</translation>
    </message>
    <message id="update.progress.extracting">
        <source>Checking and unpacking the update…</source>
        <translation>جارٍ التحقق من التحديث وفك حزمه…</translation>
    </message>
    <message id="update.progress.installing">
        <source>Installing the update…</source>
        <translation>جارٍ تثبيت التحديث…</translation>
    </message>
    <message id="update.progress.failed">
        <source>The update failed.</source>
        <translation>فشل التحديث.</translation>
    </message>
</context>
</TS>
