<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="html.desktop">
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message id="html.tablet">
        <source>Tablet</source>
        <translation>タブレット</translation>
    </message>
    <message id="html.mobile">
        <source>Mobile</source>
        <translation>モバイル</translation>
    </message>
    <message id="html.link_blocked">
        <source>This link leads outside the page's folder and was not opened.</source>
        <translation>このリンクはページのフォルダーの外を指しているため、開きませんでした。</translation>
    </message>
    <message id="html.link_failed">
        <source>The link could not be opened.</source>
        <translation>リンクを開けませんでした。</translation>
    </message>
    <message id="html.link_confirm.title">
        <source>Open this web address?</source>
        <translation>このウェブアドレスを開きますか?</translation>
    </message>
    <message id="html.link_confirm.message">
        <source>The page changed where this link leads. It will open in your browser.</source>
        <translation>ページによってこのリンクの行き先が変更されました。ブラウザーで開きます。</translation>
    </message>
    <message id="html.load_failed">
        <source>The page could not be shown.</source>
        <translation>ページを表示できませんでした。</translation>
    </message>
    <message id="html.render_terminated">
        <source>The page stopped working. Reload it to show it again.</source>
        <translation>ページが動作を停止しました。再読み込みすると再表示されます。</translation>
    </message>
    <message id="html.page_unresponsive">
        <source>The page is not responding.</source>
        <translation>ページが応答していません。</translation>
    </message>
    <message id="html.script_failed">
        <source>The page's scroll position could not be restored.</source>
        <translation>ページのスクロール位置を復元できませんでした。</translation>
    </message>
    <message id="web.rules_invalid">
        <source>The page's safety rules could not be set up, so it was not shown.</source>
        <translation>ページの安全ルールを設定できなかったため、表示しませんでした。</translation>
    </message>
</context>
</TS>
