<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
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
        <translation>Mobiel</translation>
    </message>
    <message id="html.link_blocked">
        <source>This link leads outside the page's folder and was not opened.</source>
        <translation>Deze koppeling leidt buiten de map van de pagina en is niet geopend.</translation>
    </message>
    <message id="html.link_failed">
        <source>The link could not be opened.</source>
        <translation>De koppeling kon niet worden geopend.</translation>
    </message>
    <message id="html.link_confirm.title">
        <source>Open this web address?</source>
        <translation>Dit webadres openen?</translation>
    </message>
    <message id="html.link_confirm.message">
        <source>The page changed where this link leads. It will open in your browser.</source>
        <translation>De pagina heeft gewijzigd waar deze koppeling naartoe leidt. Ze wordt geopend in je browser.</translation>
    </message>
    <message id="html.load_failed">
        <source>The page could not be shown.</source>
        <translation>De pagina kon niet worden getoond.</translation>
    </message>
    <message id="html.render_terminated">
        <source>The page stopped working. Reload it to show it again.</source>
        <translation>De pagina werkt niet meer. Herlaad haar om haar weer te tonen.</translation>
    </message>
    <message id="html.page_unresponsive">
        <source>The page is not responding.</source>
        <translation>De pagina reageert niet.</translation>
    </message>
    <message id="html.script_failed">
        <source>The page's scroll position could not be restored.</source>
        <translation>De schuifpositie van de pagina kon niet worden hersteld.</translation>
    </message>
    <message id="web.rules_invalid">
        <source>The page's safety rules could not be set up, so it was not shown.</source>
        <translation>De beveiligingsregels van de pagina konden niet worden ingesteld, dus is ze niet getoond.</translation>
    </message>
</context>
</TS>
