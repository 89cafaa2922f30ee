<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="html.desktop">
        <source>Desktop</source>
        <translation>Komputer</translation>
    </message>
    <message id="html.tablet">
        <source>Tablet</source>
        <translation>Tablet</translation>
    </message>
    <message id="html.mobile">
        <source>Mobile</source>
        <translation>Telefon</translation>
    </message>
    <message id="html.link_blocked">
        <source>This link leads outside the page's folder and was not opened.</source>
        <translation>Ten odnośnik prowadzi poza katalog strony i nie został otwarty.</translation>
    </message>
    <message id="html.link_failed">
        <source>The link could not be opened.</source>
        <translation>Nie można otworzyć odnośnika.</translation>
    </message>
    <message id="html.link_confirm.title">
        <source>Open this web address?</source>
        <translation>Otworzyć ten adres internetowy?</translation>
    </message>
    <message id="html.link_confirm.message">
        <source>The page changed where this link leads. It will open in your browser.</source>
        <translation>Strona zmieniła cel tego odnośnika. Zostanie on otwarty w przeglądarce.</translation>
    </message>
    <message id="html.load_failed">
        <source>The page could not be shown.</source>
        <translation>Nie można wyświetlić strony.</translation>
    </message>
    <message id="html.render_terminated">
        <source>The page stopped working. Reload it to show it again.</source>
        <translation>Strona przestała działać. Wczytaj ją ponownie, aby znów ją wyświetlić.</translation>
    </message>
    <message id="html.page_unresponsive">
        <source>The page is not responding.</source>
        <translation>Strona nie odpowiada.</translation>
    </message>
    <message id="html.script_failed">
        <source>The page's scroll position could not be restored.</source>
        <translation>Nie można przywrócić pozycji przewinięcia strony.</translation>
    </message>
    <message id="web.rules_invalid">
        <source>The page's safety rules could not be set up, so it was not shown.</source>
        <translation>Nie można skonfigurować reguł bezpieczeństwa strony, więc nie została wyświetlona.</translation>
    </message>
</context>
</TS>
