<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="inspection.timeout">
        <source>The inspection took too long and was stopped.</source>
        <translation>استغرق الفحص وقتًا طويلًا فأُوقف.</translation>
    </message>
    <message id="inspection.command_failed">
        <source>The inspection tool reported an error.</source>
        <translation>أبلغت أداة الفحص عن خطأ.</translation>
    </message>
    <message id="quicklook.unsupported">
        <source>This action is not available in the Quick Look preview.</source>
        <translation>هذا الإجراء غير متاح في معاينة Quick Look.</translation>
    </message>
    <message id="archive.unreadable">
        <source>The archive could not be read. It may be damaged or in an unsupported format.</source>
        <translation>تعذرت قراءة الأرشيف. قد يكون تالفًا أو بتنسيق غير مدعوم.</translation>
    </message>
    <message id="archive.invalid_path">
        <source>The archive contains a member whose name is not a safe relative path.</source>
        <translation>يحوي الأرشيف عضوًا اسمه ليس مسارًا نسبيًا آمنًا.</translation>
    </message>
    <message id="archive.duplicate">
        <source>The archive lists the same member path more than once.</source>
        <translation>يسرد الأرشيف مسار العضو نفسه أكثر من مرة.</translation>
    </message>
    <message id="archive.links">
        <source>The archive contains links or special files, which are not extracted or opened.</source>
        <translation>يحوي الأرشيف روابط أو ملفات خاصة، لا تُستخرج ولا تُفتح.</translation>
    </message>
    <message id="archive.unsupported_method">
        <source>This archive uses a format or compression method that cannot be read here.</source>
        <translation>يستخدم هذا الأرشيف تنسيقًا أو طريقة ضغط لا يمكن قراءتها هنا.</translation>
    </message>
    <message id="archive.zstd_unavailable">
        <source>The zstd decompressor needed for this archive is not available.</source>
        <translation>أداة فك ضغط zstd اللازمة لهذا الأرشيف غير متاحة.</translation>
    </message>
    <message id="archive.large">
        <source>This member is too large to preview, or its size is unknown.</source>
        <translation>هذا العضو أكبر من أن يُعايَن، أو حجمه غير معروف.</translation>
    </message>
    <message id="archive.conflict">
        <source>An item with the same name already exists in the destination folder.</source>
        <translation>يوجد عنصر بالاسم نفسه في مجلد الوجهة.</translation>
    </message>
    <message id="folder.unreadable">
        <source>The folder could not be read.</source>
        <translation>تعذرت قراءة المجلد.</translation>
    </message>
    <message id="folder.git_error">
        <source>The version-control status could not be read.</source>
        <translation>تعذرت قراءة حالة التحكم بالإصدارات.</translation>
    </message>
    <message id="folder.directory">
        <source>Folder</source>
        <translation>مجلد</translation>
    </message>
    <message id="archive.refused_name">
        <source>Name not allowed</source>
        <translation>الاسم غير مسموح به</translation>
    </message>
    <message id="file.link">
        <source>Link</source>
        <translation>رابط</translation>
    </message>
    <message id="project.swift">
        <source>Swift</source>
        <translation>Swift</translation>
    </message>
    <message id="project.node">
        <source>Node.js</source>
        <translation>Node.js</translation>
    </message>
    <message id="project.python">
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message id="project.rust">
        <source>Rust</source>
        <translation>Rust</translation>
    </message>
    <message id="project.go">
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message id="project.docker">
        <source>Docker</source>
        <translation>Docker</translation>
    </message>
    <message id="project.make">
        <source>Make</source>
        <translation>Make</translation>
    </message>
    <message id="bundle.invalid_plist">
        <source>The property list could not be read.</source>
        <translation>تعذرت قراءة قائمة الخصائص.</translation>
    </message>
    <message id="bundle.invalid_iso">
        <source>The file is not an ISO 9660 image.</source>
        <translation>الملف ليس صورة ISO 9660.</translation>
    </message>
    <message id="bundle.invalid_xml">
        <source>The package's metadata is not well-formed XML.</source>
        <translation>البيانات الوصفية للحزمة ليست XML سليم البنية.</translation>
    </message>
    <message id="bundle.no_metadata">
        <source>The package holds no PackageInfo or Distribution file.</source>
        <translation>لا تحوي الحزمة ملف PackageInfo ولا Distribution.</translation>
    </message>
    <message id="gatekeeper.unavailable">
        <source>Gatekeeper and notarisation cannot be assessed on Linux: Apple's assessment tool and ticket service do not exist here.</source>
        <translation>لا يمكن تقييم Gatekeeper والتوثيق على Linux: أداة التقييم وخدمة التذاكر من Apple غير موجودتين هنا.</translation>
    </message>
    <message id="cap.sandbox">
        <source>App Sandbox</source>
        <translation>App Sandbox</translation>
    </message>
    <message id="cap.runtime">
        <source>Hardened Runtime</source>
        <translation>Hardened Runtime</translation>
    </message>
    <message id="cap.client">
        <source>Outgoing Network Connections</source>
        <translation>الاتصالات الشبكية الصادرة</translation>
    </message>
    <message id="cap.server">
        <source>Incoming Network Connections</source>
        <translation>الاتصالات الشبكية الواردة</translation>
    </message>
    <message id="cap.camera">
        <source>Camera</source>
        <translation>الكاميرا</translation>
    </message>
    <message id="cap.microphone">
        <source>Microphone</source>
        <translation>الميكروفون</translation>
    </message>
    <message id="cap.files">
        <source>File Access</source>
        <translation>الوصول إلى الملفات</translation>
    </message>
    <message id="cap.keychain">
        <source>Keychain Sharing</source>
        <translation>مشاركة سلسلة المفاتيح</translation>
    </message>
    <message id="cap.events">
        <source>Apple Events</source>
        <translation>Apple Events</translation>
    </message>
    <message id="cap.location">
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message id="cap.contacts">
        <source>Contacts</source>
        <translation>جهات الاتصال</translation>
    </message>
    <message id="cap.calendars">
        <source>Calendars</source>
        <translation>التقاويم</translation>
    </message>
    <message id="cap.photos">
        <source>Photos Library</source>
        <translation>مكتبة الصور</translation>
    </message>
    <message id="cap.bluetooth">
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message id="cap.print">
        <source>Printing</source>
        <translation>الطباعة</translation>
    </message>
    <message id="cap.groups">
        <source>App Groups</source>
        <translation>مجموعات التطبيقات</translation>
    </message>
    <message id="cap.icloud">
        <source>iCloud</source>
        <translation>iCloud</translation>
    </message>
    <message id="signature.unsigned_code">
        <source>Part of the code carries no signature.</source>
        <translation>جزء من الشيفرة لا يحمل توقيعًا.</translation>
    </message>
    <message id="signature.page_mismatch">
        <source>A page of the code does not match its signature.</source>
        <translation>صفحة من الشيفرة لا تطابق توقيعها.</translation>
    </message>
    <message id="signature.slot_mismatch">
        <source>A signed part of the application does not match its signature.</source>
        <translation>جزء موقّع من التطبيق لا يطابق توقيعه.</translation>
    </message>
    <message id="signature.resource_changed">
        <source>A sealed resource was changed.</source>
        <translation>غُيّر مورد مختوم.</translation>
    </message>
    <message id="signature.resource_missing">
        <source>A sealed resource is missing.</source>
        <translation>مورد مختوم مفقود.</translation>
    </message>
    <message id="signature.resource_added">
        <source>A file was added after the resources were sealed.</source>
        <translation>أُضيف ملف بعد ختم الموارد.</translation>
    </message>
    <message id="signature.cms_failure">
        <source>The signature does not verify with its certificates.</source>
        <translation>لا يمكن التحقق من التوقيع بشهاداته.</translation>
    </message>
    <message id="signature.malformed">
        <source>The code signature is damaged.</source>
        <translation>توقيع الشيفرة تالف.</translation>
    </message>
    <message id="bundle.unknown">
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message id="bundle.accepted">
        <source>Accepted</source>
        <translation>مقبول</translation>
    </message>
    <message id="bundle.rejected">
        <source>Rejected</source>
        <translation>مرفوض</translation>
    </message>
    <message id="bundle.unconfirmed">
        <source>Unconfirmed</source>
        <translation>غير مؤكد</translation>
    </message>
    <message id="bundle.notarized">
        <source>Notarized</source>
        <translation>موثَّق</translation>
    </message>
    <message id="bundle.unnotarized">
        <source>Not notarized</source>
        <translation>غير موثَّق</translation>
    </message>
    <message id="bundle.signed">
        <source>Signed</source>
        <translation>موقَّع</translation>
    </message>
    <message id="bundle.adhoc">
        <source>Signed ad hoc</source>
        <translation>موقَّع توقيعًا مخصصًا</translation>
    </message>
    <message id="bundle.unsigned">
        <source>Unsigned</source>
        <translation>غير موقَّع</translation>
    </message>
    <message id="bundle.invalid">
        <source>Invalid signature</source>
        <translation>توقيع غير صالح</translation>
    </message>
    <message id="bundle.arm">
        <source>Apple silicon</source>
        <translation>Apple silicon</translation>
    </message>
    <message id="bundle.intel">
        <source>Intel</source>
        <translation>Intel</translation>
    </message>
    <message id="bundle.universal">
        <source>Universal</source>
        <translation>عالمي</translation>
    </message>
</context>
</TS>
