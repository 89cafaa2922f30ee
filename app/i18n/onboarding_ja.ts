<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="onboarding.back">
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message id="onboarding.continue">
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message id="onboarding.defaults.applied">
        <source>Applied</source>
        <translation>適用済み</translation>
    </message>
    <message id="onboarding.defaults.apply">
        <source>Use Brevix</source>
        <translation>Brevix を使う</translation>
    </message>
    <message id="onboarding.defaults.examples">
        <source>For example</source>
        <translation>例</translation>
    </message>
    <message id="onboarding.defaults.note">
        <source>You can change this any time in Settings.</source>
        <translation>この設定はいつでも「設定」で変更できます。</translation>
    </message>
    <message id="onboarding.defaults.protect">
        <source>Your other applications stay as they are</source>
        <translation>ほかのアプリケーションはそのままです</translation>
    </message>
    <message id="onboarding.defaults.protect_detail">
        <source>Brevix changes only the recommended file types.</source>
        <translation>Brevix が変更するのは推奨のファイルの種類だけです。</translation>
    </message>
    <message id="onboarding.defaults.title">
        <source>Open files with Brevix</source>
        <translation>Brevix でファイルを開く</translation>
    </message>
    <message id="onboarding.diagram.detail">
        <source>How a file becomes a preview and an export.</source>
        <translation>ファイルがプレビューとエクスポートになるまでの流れ。</translation>
    </message>
    <message id="onboarding.diagram.file">
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message id="onboarding.diagram.parse">
        <source>Parse</source>
        <translation>解析</translation>
    </message>
    <message id="onboarding.diagram.preview">
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message id="onboarding.diagram.title">
        <source>Preview pipeline</source>
        <translation>プレビューの流れ</translation>
    </message>
    <message id="onboarding.finish">
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message id="onboarding.finish_finder">
        <source>Open Thunar</source>
        <translation>Thunar を開く</translation>
    </message>
    <message id="onboarding.later">
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message id="onboarding.leaf.collection">
        <source>HERBARIUM · NO. 12</source>
        <translation>標本館 · No. 12</translation>
    </message>
    <message id="onboarding.leaf.contact">
        <source>ana@cadro.example</source>
        <translation>ana@cadro.example</translation>
    </message>
    <message id="onboarding.leaf.species">
        <source>Ficus lyrata</source>
        <translation>Ficus lyrata</translation>
    </message>
    <message id="onboarding.report.growth">
        <source>Growth ahead of plan</source>
        <translation>成長は計画を上回っています</translation>
    </message>
    <message id="onboarding.report.label">
        <source>REPORT</source>
        <translation>レポート</translation>
    </message>
    <message id="onboarding.report.orders">
        <source>1,284 orders this quarter</source>
        <translation>今四半期の注文数 1,284 件</translation>
    </message>
    <message id="onboarding.report.quarter">
        <source>Q3 2026</source>
        <translation>2026年 第3四半期</translation>
    </message>
    <message id="onboarding.report.refined">
        <source>Q3 sales soar</source>
        <translation>第3四半期の売上が急伸</translation>
    </message>
    <message id="onboarding.report.title">
        <source>Q3 sales</source>
        <translation>第3四半期の売上</translation>
    </message>
    <message id="onboarding.sales.east">
        <source>East</source>
        <translation>東</translation>
    </message>
    <message id="onboarding.sales.growth">
        <source>Growth</source>
        <translation>成長率</translation>
    </message>
    <message id="onboarding.sales.north">
        <source>North</source>
        <translation>北</translation>
    </message>
    <message id="onboarding.sales.orders">
        <source>Orders</source>
        <translation>注文数</translation>
    </message>
    <message id="onboarding.sales.region">
        <source>Region</source>
        <translation>地域</translation>
    </message>
    <message id="onboarding.sales.revenue">
        <source>Revenue</source>
        <translation>売上高</translation>
    </message>
    <message id="onboarding.sales.south">
        <source>South</source>
        <translation>南</translation>
    </message>
    <message id="onboarding.sales.total">
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message id="onboarding.sales.west">
        <source>West</source>
        <translation>西</translation>
    </message>
    <message id="onboarding.space.checking">
        <source>Checking that Brevix can read Thunar's file list…</source>
        <translation>Brevix が Thunar のファイル一覧を読めるか確認しています…</translation>
    </message>
    <message id="onboarding.space.enable_detail">
        <source>Brevix is allowed to see the space bar; switch the preview on.</source>
        <translation>Brevix はスペースキーを検知できます。プレビューをオンにしてください。</translation>
    </message>
    <message id="onboarding.space.ready_detail">
        <source>Press Space on a file in Thunar to preview it.</source>
        <translation>Thunar でファイルを選んでスペースキーを押すとプレビューできます。</translation>
    </message>
    <message id="onboarding.space.subtitle">
        <source>Select a file in Thunar and press Space. Try it here: Space, Up and Down work.</source>
        <translation>Thunar でファイルを選んでスペースキーを押します。ここで試せます: スペース、上、下キーが使えます。</translation>
    </message>
    <message id="onboarding.space.thunar_apply">
        <source>Use List View</source>
        <translation>リスト表示を使う</translation>
    </message>
    <message id="onboarding.space.thunar_hint">
        <source>Thunar shows the space-bar preview best in its list view with full paths in the title.</source>
        <translation>Thunar でスペースキーのプレビューを最もよく使うには、リスト表示にしてタイトルにフルパスを表示します。</translation>
    </message>
    <message id="onboarding.space.title">
        <source>Preview with the space bar</source>
        <translation>スペースキーでプレビュー</translation>
    </message>
    <message id="onboarding.welcome.title">
        <source>Welcome to Brevix</source>
        <translation>Brevix へようこそ</translation>
    </message>
    <message id="onboarding.welcome.subtitle">
        <source>Look into any file with the space bar, right from Thunar.</source>
        <translation>Thunar からスペースキーで、どんなファイルでものぞけます。</translation>
    </message>
    <message id="onboarding.start">
        <source>Get Started</source>
        <translation>始める</translation>
    </message>
    <message id="onboarding.tools.cutout">
        <source>Cut Out</source>
        <translation>切り抜き</translation>
    </message>
    <message id="onboarding.tools.mermaid">
        <source>Diagram</source>
        <translation>ダイアグラム</translation>
    </message>
    <message id="onboarding.tools.mosaic">
        <source>Mosaic</source>
        <translation>モザイク</translation>
    </message>
    <message id="onboarding.tools.ocr">
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message id="onboarding.tools.paper">
        <source>Paper</source>
        <translation>用紙</translation>
    </message>
    <message id="onboarding.tools.reorder">
        <source>Reorder</source>
        <translation>並べ替え</translation>
    </message>
    <message id="pdf.highlight_short">
        <source>Highlight</source>
        <translation>ハイライト</translation>
    </message>
    <message id="settings.default_apps.count_fmt">
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message id="welcome.space.ready">
        <source>Space-bar preview is on</source>
        <translation>スペースキーのプレビューはオンです</translation>
    </message>
</context>
</TS>
