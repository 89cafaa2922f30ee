<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.error.cancelled">
        <source>The update was cancelled.</source>
        <translation>أُلغي التحديث.</translation>
    </message>
    <message id="update.error.download">
        <source>The update could not be downloaded.</source>
        <translation>تعذر تنزيل التحديث.</translation>
    </message>
    <message id="update.error.extract">
        <source>The downloaded update could not be unpacked and was not installed.</source>
        <translation>تعذر فك حزم التحديث المنزَّل ولم يُثبَّت.</translation>
    </message>
    <message id="update.error.feed_corrupt">
        <source>The update information could not be read.</source>
        <translation>تعذرت قراءة معلومات التحديث.</translation>
    </message>
    <message id="update.error.install">
        <source>The update could not be installed. Brevix was left as it was.</source>
        <translation>تعذر تثبيت التحديث. بقي Brevix على حاله.</translation>
    </message>
    <message id="update.error.location">
        <source>Brevix cannot update itself in the folder it is installed in.</source>
        <translation>لا يستطيع Brevix تحديث نفسه في المجلد المثبت فيه.</translation>
    </message>
    <message id="update.error.network">
        <source>The update server could not be reached.</source>
        <translation>تعذر الوصول إلى خادم التحديثات.</translation>
    </message>
    <message id="update.error.no_update">
        <source>No update is available.</source>
        <translation>لا يتوفر تحديث.</translation>
    </message>
    <message id="update.error.not_configured">
        <source>Software updates are not set up for this copy of Brevix.</source>
        <translation>تحديثات البرمجيات غير مُعدّة لهذه النسخة من Brevix.</translation>
    </message>
    <message id="update.error.relaunch">
        <source>The update was installed, but Brevix could not restart. Quit and open Brevix again.</source>
        <translation>ثُبّت التحديث، لكن تعذرت إعادة تشغيل Brevix. أنهِه وافتحه مجددًا.</translation>
    </message>
    <message id="update.error.signature">
        <source>The downloaded update is not signed by Brevix's developers and was not installed.</source>
        <translation>التحديث المنزَّل غير موقّع من مطوري Brevix ولم يُثبَّت.</translation>
    </message>
    <message id="update.error.validation">
        <source>The downloaded update is not a complete copy of Brevix and was not installed.</source>
        <translation>التحديث المنزَّل ليس نسخة كاملة من Brevix ولم يُثبَّت.</translation>
    </message>
</context>
</TS>
