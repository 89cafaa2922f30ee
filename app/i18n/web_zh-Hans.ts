<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="html.desktop">
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message id="html.tablet">
        <source>Tablet</source>
        <translation>平板</translation>
    </message>
    <message id="html.mobile">
        <source>Mobile</source>
        <translation>手机</translation>
    </message>
    <message id="html.link_blocked">
        <source>This link leads outside the page's folder and was not opened.</source>
        <translation>此链接指向页面文件夹之外，因此未打开。</translation>
    </message>
    <message id="html.link_failed">
        <source>The link could not be opened.</source>
        <translation>无法打开该链接。</translation>
    </message>
    <message id="html.link_confirm.title">
        <source>Open this web address?</source>
        <translation>打开此网址？</translation>
    </message>
    <message id="html.link_confirm.message">
        <source>The page changed where this link leads. It will open in your browser.</source>
        <translation>页面更改了此链接的目标。它将在您的浏览器中打开。</translation>
    </message>
    <message id="html.load_failed">
        <source>The page could not be shown.</source>
        <translation>无法显示该页面。</translation>
    </message>
    <message id="html.render_terminated">
        <source>The page stopped working. Reload it to show it again.</source>
        <translation>页面已停止工作。重新加载以再次显示。</translation>
    </message>
    <message id="html.page_unresponsive">
        <source>The page is not responding.</source>
        <translation>页面无响应。</translation>
    </message>
    <message id="html.script_failed">
        <source>The page's scroll position could not be restored.</source>
        <translation>无法恢复页面的滚动位置。</translation>
    </message>
    <message id="web.rules_invalid">
        <source>The page's safety rules could not be set up, so it was not shown.</source>
        <translation>无法设置页面的安全规则，因此未显示该页面。</translation>
    </message>
</context>
</TS>
