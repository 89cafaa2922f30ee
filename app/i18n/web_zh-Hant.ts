<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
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
        <translation>行動裝置</translation>
    </message>
    <message id="html.link_blocked">
        <source>This link leads outside the page's folder and was not opened.</source>
        <translation>此連結指向頁面資料夾之外，因此未開啟。</translation>
    </message>
    <message id="html.link_failed">
        <source>The link could not be opened.</source>
        <translation>無法開啟連結。</translation>
    </message>
    <message id="html.link_confirm.title">
        <source>Open this web address?</source>
        <translation>要開啟此網址嗎？</translation>
    </message>
    <message id="html.link_confirm.message">
        <source>The page changed where this link leads. It will open in your browser.</source>
        <translation>頁面變更了此連結的目的地。它將在您的瀏覽器中開啟。</translation>
    </message>
    <message id="html.load_failed">
        <source>The page could not be shown.</source>
        <translation>無法顯示此頁面。</translation>
    </message>
    <message id="html.render_terminated">
        <source>The page stopped working. Reload it to show it again.</source>
        <translation>頁面已停止運作。請重新載入以再次顯示。</translation>
    </message>
    <message id="html.page_unresponsive">
        <source>The page is not responding.</source>
        <translation>頁面沒有回應。</translation>
    </message>
    <message id="html.script_failed">
        <source>The page's scroll position could not be restored.</source>
        <translation>無法還原頁面的捲動位置。</translation>
    </message>
    <message id="web.rules_invalid">
        <source>The page's safety rules could not be set up, so it was not shown.</source>
        <translation>無法設定頁面的安全規則，因此未顯示頁面。</translation>
    </message>
</context>
</TS>
