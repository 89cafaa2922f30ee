<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="html.desktop">
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
    <message id="html.tablet">
        <source>Tablet</source>
        <translation>جهاز لوحي</translation>
    </message>
    <message id="html.mobile">
        <source>Mobile</source>
        <translation>هاتف محمول</translation>
    </message>
    <message id="html.link_blocked">
        <source>This link leads outside the page's folder and was not opened.</source>
        <translation>يؤدي هذا الرابط إلى خارج مجلد الصفحة ولم يُفتح.</translation>
    </message>
    <message id="html.link_failed">
        <source>The link could not be opened.</source>
        <translation>تعذر فتح الرابط.</translation>
    </message>
    <message id="html.link_confirm.title">
        <source>Open this web address?</source>
        <translation>فتح عنوان الويب هذا؟</translation>
    </message>
    <message id="html.link_confirm.message">
        <source>The page changed where this link leads. It will open in your browser.</source>
        <translation>غيّرت الصفحة وجهة هذا الرابط. سيُفتح في متصفحك.</translation>
    </message>
    <message id="html.load_failed">
        <source>The page could not be shown.</source>
        <translation>تعذر عرض الصفحة.</translation>
    </message>
    <message id="html.render_terminated">
        <source>The page stopped working. Reload it to show it again.</source>
        <translation>توقفت الصفحة عن العمل. أعد تحميلها لعرضها مجددًا.</translation>
    </message>
    <message id="html.page_unresponsive">
        <source>The page is not responding.</source>
        <translation>الصفحة لا تستجيب.</translation>
    </message>
    <message id="html.script_failed">
        <source>The page's scroll position could not be restored.</source>
        <translation>تعذرت استعادة موضع التمرير في الصفحة.</translation>
    </message>
    <message id="web.rules_invalid">
        <source>The page's safety rules could not be set up, so it was not shown.</source>
        <translation>تعذر إعداد قواعد الأمان للصفحة، لذا لم تُعرض.</translation>
    </message>
</context>
</TS>
