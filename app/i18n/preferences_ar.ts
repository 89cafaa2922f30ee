<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.appearance.system">
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message id="settings.appearance.light">
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message id="settings.appearance.dark">
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message id="settings.language.system">
        <source>System language</source>
        <translation>لغة النظام</translation>
    </message>
    <message id="alert.unsaved.title">
        <source>Do you want to save the changes you made?</source>
        <translation>هل تريد حفظ التغييرات التي أجريتها؟</translation>
    </message>
    <message id="alert.unsaved.message">
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>ستفقد تغييراتك إن لم تحفظها.</translation>
    </message>
    <message id="alert.unsaved.save">
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message id="alert.unsaved.discard">
        <source>Don’t Save</source>
        <translation>عدم الحفظ</translation>
    </message>
    <message id="alert.unsaved.cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="image.cutout.save_png_message">
        <source>A cut-out keeps its transparent background only as a PNG image.</source>
        <translation>لا يحتفظ القص بخلفيته الشفافة إلا كصورة PNG.</translation>
    </message>
    <message id="archive.extract_to_edit">
        <source>This file is inside an archive. Extract it to edit and save it.</source>
        <translation>هذا الملف داخل أرشيف. استخرجه لتحريره وحفظه.</translation>
    </message>
    <message id="status.saved">
        <source>Saved</source>
        <translation>حُفظ</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>نُسخ</translation>
    </message>
    <message id="error.user_cancelled">
        <source>The operation was cancelled.</source>
        <translation>أُلغيت العملية.</translation>
    </message>
    <message id="action.ok">
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message id="feedback.email.subject_fmt">
        <source>Brevix %1 feedback</source>
        <translation>ملاحظات حول Brevix %1</translation>
    </message>
    <message id="feedback.email.body_fmt">
        <source>

—
Brevix %1 (%2)
%3</source>
        <translation>

—
Brevix %1 (%2)
%3</translation>
    </message>
    <message id="feedback.fallback.title">
        <source>No mail app is set up</source>
        <translation>لم يُعدّ تطبيق بريد</translation>
    </message>
    <message id="feedback.fallback.message_fmt">
        <source>The address %1 was copied. Paste it into the mail app or web mail you use.</source>
        <translation>نُسخ العنوان %1. الصقه في تطبيق البريد أو بريد الويب الذي تستخدمه.</translation>
    </message>
    <message id="status.saving">
        <source>Saving…</source>
        <translation>جارٍ الحفظ…</translation>
    </message>
</context>
</TS>
