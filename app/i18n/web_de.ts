<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="html.desktop">
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message id="html.tablet">
        <source>Tablet</source>
        <translation>Tablet</translation>
    </message>
    <message id="html.mobile">
        <source>Mobile</source>
        <translation>Mobil</translation>
    </message>
    <message id="html.link_blocked">
        <source>This link leads outside the page's folder and was not opened.</source>
        <translation>Dieser Link führt aus dem Ordner der Seite hinaus und wurde nicht geöffnet.</translation>
    </message>
    <message id="html.link_failed">
        <source>The link could not be opened.</source>
        <translation>Der Link konnte nicht geöffnet werden.</translation>
    </message>
    <message id="html.link_confirm.title">
        <source>Open this web address?</source>
        <translation>Diese Webadresse öffnen?</translation>
    </message>
    <message id="html.link_confirm.message">
        <source>The page changed where this link leads. It will open in your browser.</source>
        <translation>Die Seite hat das Ziel dieses Links geändert. Er wird in Ihrem Browser geöffnet.</translation>
    </message>
    <message id="html.load_failed">
        <source>The page could not be shown.</source>
        <translation>Die Seite konnte nicht angezeigt werden.</translation>
    </message>
    <message id="html.render_terminated">
        <source>The page stopped working. Reload it to show it again.</source>
        <translation>Die Seite funktioniert nicht mehr. Laden Sie sie neu, um sie wieder anzuzeigen.</translation>
    </message>
    <message id="html.page_unresponsive">
        <source>The page is not responding.</source>
        <translation>Die Seite reagiert nicht.</translation>
    </message>
    <message id="html.script_failed">
        <source>The page's scroll position could not be restored.</source>
        <translation>Die Bildlaufposition der Seite konnte nicht wiederhergestellt werden.</translation>
    </message>
    <message id="web.rules_invalid">
        <source>The page's safety rules could not be set up, so it was not shown.</source>
        <translation>Die Sicherheitsregeln der Seite konnten nicht eingerichtet werden, daher wurde sie nicht angezeigt.</translation>
    </message>
</context>
</TS>
