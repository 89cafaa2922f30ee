<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.compressed">
        <source>Compressed</source>
        <translation>مضغوط</translation>
    </message>
    <message id="archive.compression">
        <source>Compression</source>
        <translation>الضغط</translation>
    </message>
    <message id="archive.copy_path">
        <source>Copy Path</source>
        <translation>نسخ المسار</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded</source>
        <translation>غير مضغوط</translation>
    </message>
    <message id="archive.extract">
        <source>Extract</source>
        <translation>استخراج</translation>
    </message>
    <message id="archive.extracted">
        <source>Extracted</source>
        <translation>مستخرَج</translation>
    </message>
    <message id="archive.not_previewable">
        <source>This item can't be previewed.</source>
        <translation>لا يمكن معاينة هذا العنصر.</translation>
    </message>
    <message id="archive.selected">
        <source>Extract Item…</source>
        <translation>استخراج العنصر…</translation>
    </message>
    <message id="file.partial">
        <source>Partial</source>
        <translation>جزئي</translation>
    </message>
    <message id="file.preview">
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message id="folder.changes">
        <source>%1 changes</source>
        <translation>%1 تغييرات</translation>
    </message>
    <message id="folder.clean">
        <source>Clean</source>
        <translation>نظيف</translation>
    </message>
    <message id="folder.one_change">
        <source>1 change</source>
        <translation>تغيير واحد</translation>
    </message>
    <message id="folder.one_item">
        <source>1 item, %1</source>
        <translation>عنصر واحد، %1</translation>
    </message>
    <message id="folder.subtitle">
        <source>%1 items, %2</source>
        <translation>%1 عناصر، %2</translation>
    </message>
    <message id="folder.size_more_than">
        <source>More than %1</source>
        <translation>أكثر من %1</translation>
    </message>
    <message id="folder.partial_help">
        <source>The folder holds more entries than were counted, or some could not be read.</source>
        <translation>يحوي المجلد مدخلات أكثر مما أُحصي، أو تعذرت قراءة بعضها.</translation>
    </message>
    <message id="folder.up">
        <source>Enclosing Folder</source>
        <translation>المجلد الأعلى</translation>
    </message>
    <message id="folder.open_readme">
        <source>Open README</source>
        <translation>فتح README</translation>
    </message>
    <message id="folder.drill">
        <source>Open Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message id="folder.terminal">
        <source>Open in Terminal</source>
        <translation>فتح في الطرفية</translation>
    </message>
    <message id="folder.no_terminal">
        <source>No terminal application is installed.</source>
        <translation>لا يوجد تطبيق طرفية مثبت.</translation>
    </message>
    <message id="folder.code">
        <source>Code</source>
        <translation>الشيفرة</translation>
    </message>
    <message id="folder.images">
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message id="folder.media">
        <source>Media</source>
        <translation>الوسائط</translation>
    </message>
    <message id="folder.archives">
        <source>Archives</source>
        <translation>الأرشيفات</translation>
    </message>
    <message id="folder.other">
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
    <message id="file.expand">
        <source>Expand</source>
        <translation>توسيع</translation>
    </message>
    <message id="font.installed">
        <source>Font installed</source>
        <translation>ثُبّت الخط</translation>
    </message>
    <message id="font.temporary">
        <source>This font is a temporary copy from an archive. Extract it first, then install it.</source>
        <translation>هذا الخط نسخة مؤقتة من أرشيف. استخرجه أولًا ثم ثبّته.</translation>
    </message>
    <message id="font.install_failed">
        <source>The font could not be installed.</source>
        <translation>تعذر تثبيت الخط.</translation>
    </message>
    <message id="font.install_exists">
        <source>A font of this name is already installed in your font folder.</source>
        <translation>يوجد خط بهذا الاسم مثبت مسبقًا في مجلد خطوطك.</translation>
    </message>
    <message id="font.no_book">
        <source>No font viewer is set up for this kind of file.</source>
        <translation>لم يُعدّ عارض خطوط لهذا النوع من الملفات.</translation>
    </message>
    <message id="font.book_failed">
        <source>The font viewer could not be started.</source>
        <translation>تعذر تشغيل عارض الخطوط.</translation>
    </message>
    <message id="bundle.read_only">
        <source>Read Only</source>
        <translation>للقراءة فقط</translation>
    </message>
    <message id="bundle.unmounted">
        <source>Not Mounted</source>
        <translation>غير موصول</translation>
    </message>
    <message id="bundle.not_installed">
        <source>Not Installed</source>
        <translation>غير مثبت</translation>
    </message>
    <message id="bundle.application">
        <source>Application</source>
        <translation>التطبيق</translation>
    </message>
    <message id="bundle.build">
        <source>Build</source>
        <translation>البناء</translation>
    </message>
    <message id="bundle.minimum">
        <source>Minimum System</source>
        <translation>الحد الأدنى للنظام</translation>
    </message>
    <message id="bundle.arch">
        <source>Architecture</source>
        <translation>المعمارية</translation>
    </message>
    <message id="bundle.signing">
        <source>Signature</source>
        <translation>التوقيع</translation>
    </message>
    <message id="bundle.team">
        <source>Team</source>
        <translation>الفريق</translation>
    </message>
    <message id="bundle.authorities">
        <source>Authorities</source>
        <translation>الجهات المانحة</translation>
    </message>
    <message id="bundle.gatekeeper">
        <source>Gatekeeper</source>
        <translation>Gatekeeper</translation>
    </message>
    <message id="bundle.notarization">
        <source>Notarization</source>
        <translation>التوثيق</translation>
    </message>
    <message id="bundle.report">
        <source>Report</source>
        <translation>التقرير</translation>
    </message>
    <message id="bundle.assessing">
        <source>Assessing…</source>
        <translation>جارٍ التقييم…</translation>
    </message>
    <message id="bundle.capabilities">
        <source>Capabilities</source>
        <translation>القدرات</translation>
    </message>
    <message id="bundle.no_capabilities">
        <source>No capabilities declared</source>
        <translation>لم تُعلَن أي قدرات</translation>
    </message>
    <message id="bundle.entitlements">
        <source>Entitlements</source>
        <translation>الاستحقاقات</translation>
    </message>
    <message id="bundle.embedded">
        <source>Embedded Bundles</source>
        <translation>الحزم المضمَّنة</translation>
    </message>
    <message id="bundle.none">
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message id="bundle.frameworks">
        <source>Frameworks</source>
        <translation>الأُطر</translation>
    </message>
    <message id="bundle.plugins">
        <source>Plug-ins</source>
        <translation>الملحقات</translation>
    </message>
    <message id="bundle.services">
        <source>Services</source>
        <translation>الخدمات</translation>
    </message>
    <message id="bundle.login">
        <source>Login Items</source>
        <translation>عناصر الدخول</translation>
    </message>
    <message id="bundle.disk">
        <source>Disk Image</source>
        <translation>صورة قرص</translation>
    </message>
    <message id="bundle.total">
        <source>Contents Size</source>
        <translation>حجم المحتويات</translation>
    </message>
    <message id="bundle.encrypted">
        <source>Encrypted</source>
        <translation>مشفَّر</translation>
    </message>
    <message id="bundle.checksum">
        <source>Checksum</source>
        <translation>المجموع الاختباري</translation>
    </message>
    <message id="bundle.partitions">
        <source>Partitions</source>
        <translation>الأقسام</translation>
    </message>
    <message id="bundle.yes">
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message id="bundle.no">
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message id="bundle.sha256">
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message id="bundle.copy_hash">
        <source>Copy Digest</source>
        <translation>نسخ البصمة</translation>
    </message>
    <message id="bundle.installer">
        <source>Packages</source>
        <translation>الحزم</translation>
    </message>
    <message id="bundle.package_id">
        <source>Identifier</source>
        <translation>المعرّف</translation>
    </message>
    <message id="bundle.location">
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message id="bundle.installed_size">
        <source>Installed Size</source>
        <translation>الحجم بعد التثبيت</translation>
    </message>
    <message id="bundle.payload">
        <source>Payload</source>
        <translation>الحمولة</translation>
    </message>
    <message id="bundle.one_entry">
        <source>1 entry</source>
        <translation>مدخل واحد</translation>
    </message>
    <message id="bundle.entries">
        <source>%1 entries</source>
        <translation>%1 مدخلات</translation>
    </message>
</context>
</TS>
