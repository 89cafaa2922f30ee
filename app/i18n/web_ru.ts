<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="html.desktop">
        <source>Desktop</source>
        <translation>Компьютер</translation>
    </message>
    <message id="html.tablet">
        <source>Tablet</source>
        <translation>Планшет</translation>
    </message>
    <message id="html.mobile">
        <source>Mobile</source>
        <translation>Телефон</translation>
    </message>
    <message id="html.link_blocked">
        <source>This link leads outside the page's folder and was not opened.</source>
        <translation>Эта ссылка ведёт за пределы папки страницы и не была открыта.</translation>
    </message>
    <message id="html.link_failed">
        <source>The link could not be opened.</source>
        <translation>Не удалось открыть ссылку.</translation>
    </message>
    <message id="html.link_confirm.title">
        <source>Open this web address?</source>
        <translation>Открыть этот веб-адрес?</translation>
    </message>
    <message id="html.link_confirm.message">
        <source>The page changed where this link leads. It will open in your browser.</source>
        <translation>Страница изменила адрес этой ссылки. Она откроется в вашем браузере.</translation>
    </message>
    <message id="html.load_failed">
        <source>The page could not be shown.</source>
        <translation>Не удалось показать страницу.</translation>
    </message>
    <message id="html.render_terminated">
        <source>The page stopped working. Reload it to show it again.</source>
        <translation>Страница перестала работать. Перезагрузите её, чтобы снова показать.</translation>
    </message>
    <message id="html.page_unresponsive">
        <source>The page is not responding.</source>
        <translation>Страница не отвечает.</translation>
    </message>
    <message id="html.script_failed">
        <source>The page's scroll position could not be restored.</source>
        <translation>Не удалось восстановить положение прокрутки страницы.</translation>
    </message>
    <message id="web.rules_invalid">
        <source>The page's safety rules could not be set up, so it was not shown.</source>
        <translation>Не удалось настроить правила безопасности страницы, поэтому она не показана.</translation>
    </message>
</context>
</TS>
