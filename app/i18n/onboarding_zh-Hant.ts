<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="onboarding.back">
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message id="onboarding.continue">
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message id="onboarding.defaults.applied">
        <source>Applied</source>
        <translation>已套用</translation>
    </message>
    <message id="onboarding.defaults.apply">
        <source>Use Brevix</source>
        <translation>使用 Brevix</translation>
    </message>
    <message id="onboarding.defaults.examples">
        <source>For example</source>
        <translation>例如</translation>
    </message>
    <message id="onboarding.defaults.note">
        <source>You can change this any time in Settings.</source>
        <translation>您隨時可以在「設定」中變更此項目。</translation>
    </message>
    <message id="onboarding.defaults.protect">
        <source>Your other applications stay as they are</source>
        <translation>您的其他應用程式維持不變</translation>
    </message>
    <message id="onboarding.defaults.protect_detail">
        <source>Brevix changes only the recommended file types.</source>
        <translation>Brevix 只會變更建議的檔案類型。</translation>
    </message>
    <message id="onboarding.defaults.title">
        <source>Open files with Brevix</source>
        <translation>使用 Brevix 開啟檔案</translation>
    </message>
    <message id="onboarding.diagram.detail">
        <source>How a file becomes a preview and an export.</source>
        <translation>檔案如何變成預覽與匯出結果。</translation>
    </message>
    <message id="onboarding.diagram.file">
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message id="onboarding.diagram.parse">
        <source>Parse</source>
        <translation>解析</translation>
    </message>
    <message id="onboarding.diagram.preview">
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message id="onboarding.diagram.title">
        <source>Preview pipeline</source>
        <translation>預覽流程</translation>
    </message>
    <message id="onboarding.finish">
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message id="onboarding.finish_finder">
        <source>Open Thunar</source>
        <translation>開啟 Thunar</translation>
    </message>
    <message id="onboarding.later">
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message id="onboarding.leaf.collection">
        <source>HERBARIUM · NO. 12</source>
        <translation>植物標本館 · 第 12 號</translation>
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
        <translation>成長超前計畫</translation>
    </message>
    <message id="onboarding.report.label">
        <source>REPORT</source>
        <translation>報告</translation>
    </message>
    <message id="onboarding.report.orders">
        <source>1,284 orders this quarter</source>
        <translation>本季訂單 1,284 筆</translation>
    </message>
    <message id="onboarding.report.quarter">
        <source>Q3 2026</source>
        <translation>2026 年第三季</translation>
    </message>
    <message id="onboarding.report.refined">
        <source>Q3 sales soar</source>
        <translation>第三季銷售額飆升</translation>
    </message>
    <message id="onboarding.report.title">
        <source>Q3 sales</source>
        <translation>第三季銷售額</translation>
    </message>
    <message id="onboarding.sales.east">
        <source>East</source>
        <translation>東區</translation>
    </message>
    <message id="onboarding.sales.growth">
        <source>Growth</source>
        <translation>成長</translation>
    </message>
    <message id="onboarding.sales.north">
        <source>North</source>
        <translation>北區</translation>
    </message>
    <message id="onboarding.sales.orders">
        <source>Orders</source>
        <translation>訂單</translation>
    </message>
    <message id="onboarding.sales.region">
        <source>Region</source>
        <translation>地區</translation>
    </message>
    <message id="onboarding.sales.revenue">
        <source>Revenue</source>
        <translation>營收</translation>
    </message>
    <message id="onboarding.sales.south">
        <source>South</source>
        <translation>南區</translation>
    </message>
    <message id="onboarding.sales.total">
        <source>Total</source>
        <translation>總計</translation>
    </message>
    <message id="onboarding.sales.west">
        <source>West</source>
        <translation>西區</translation>
    </message>
    <message id="onboarding.space.checking">
        <source>Checking that Brevix can read Thunar's file list…</source>
        <translation>正在檢查 Brevix 能否讀取 Thunar 的檔案清單…</translation>
    </message>
    <message id="onboarding.space.enable_detail">
        <source>Brevix is allowed to see the space bar; switch the preview on.</source>
        <translation>Brevix 已獲准偵測空白鍵；請啟用預覽。</translation>
    </message>
    <message id="onboarding.space.ready_detail">
        <source>Press Space on a file in Thunar to preview it.</source>
        <translation>在 Thunar 中選取檔案並按下空白鍵即可預覽。</translation>
    </message>
    <message id="onboarding.space.subtitle">
        <source>Select a file in Thunar and press Space. Try it here: Space, Up and Down work.</source>
        <translation>在 Thunar 中選取檔案並按下空白鍵。在這裡試試看：空白鍵、上、下鍵皆可使用。</translation>
    </message>
    <message id="onboarding.space.thunar_apply">
        <source>Use List View</source>
        <translation>使用清單檢視</translation>
    </message>
    <message id="onboarding.space.thunar_hint">
        <source>Thunar shows the space-bar preview best in its list view with full paths in the title.</source>
        <translation>Thunar 使用清單檢視並在標題中顯示完整路徑時，空白鍵預覽的效果最好。</translation>
    </message>
    <message id="onboarding.space.title">
        <source>Preview with the space bar</source>
        <translation>用空白鍵預覽</translation>
    </message>
    <message id="onboarding.welcome.title">
        <source>Welcome to Brevix</source>
        <translation>歡迎使用 Brevix</translation>
    </message>
    <message id="onboarding.welcome.subtitle">
        <source>Look into any file with the space bar, right from Thunar.</source>
        <translation>直接在 Thunar 中按空白鍵查看任何檔案。</translation>
    </message>
    <message id="onboarding.start">
        <source>Get Started</source>
        <translation>開始使用</translation>
    </message>
    <message id="onboarding.tools.cutout">
        <source>Cut Out</source>
        <translation>去背</translation>
    </message>
    <message id="onboarding.tools.mermaid">
        <source>Diagram</source>
        <translation>圖表</translation>
    </message>
    <message id="onboarding.tools.mosaic">
        <source>Mosaic</source>
        <translation>馬賽克</translation>
    </message>
    <message id="onboarding.tools.ocr">
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message id="onboarding.tools.paper">
        <source>Paper</source>
        <translation>紙張</translation>
    </message>
    <message id="onboarding.tools.reorder">
        <source>Reorder</source>
        <translation>重新排序</translation>
    </message>
    <message id="pdf.highlight_short">
        <source>Highlight</source>
        <translation>螢光標示</translation>
    </message>
    <message id="settings.default_apps.count_fmt">
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message id="welcome.space.ready">
        <source>Space-bar preview is on</source>
        <translation>空白鍵預覽已啟用</translation>
    </message>
</context>
</TS>
