<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="onboarding.back">
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message id="onboarding.continue">
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message id="onboarding.defaults.applied">
        <source>Applied</source>
        <translation>已应用</translation>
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
        <translation>您可以随时在“设置”中更改此项。</translation>
    </message>
    <message id="onboarding.defaults.protect">
        <source>Your other applications stay as they are</source>
        <translation>您的其他应用程序保持不变</translation>
    </message>
    <message id="onboarding.defaults.protect_detail">
        <source>Brevix changes only the recommended file types.</source>
        <translation>Brevix 只更改推荐的文件类型。</translation>
    </message>
    <message id="onboarding.defaults.title">
        <source>Open files with Brevix</source>
        <translation>使用 Brevix 打开文件</translation>
    </message>
    <message id="onboarding.diagram.detail">
        <source>How a file becomes a preview and an export.</source>
        <translation>文件如何变成预览和导出结果。</translation>
    </message>
    <message id="onboarding.diagram.file">
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message id="onboarding.diagram.parse">
        <source>Parse</source>
        <translation>解析</translation>
    </message>
    <message id="onboarding.diagram.preview">
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message id="onboarding.diagram.title">
        <source>Preview pipeline</source>
        <translation>预览流程</translation>
    </message>
    <message id="onboarding.finish">
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message id="onboarding.finish_finder">
        <source>Open Thunar</source>
        <translation>打开 Thunar</translation>
    </message>
    <message id="onboarding.later">
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message id="onboarding.leaf.collection">
        <source>HERBARIUM · NO. 12</source>
        <translation>植物标本馆 · 第 12 号</translation>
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
        <translation>增长超出计划</translation>
    </message>
    <message id="onboarding.report.label">
        <source>REPORT</source>
        <translation>报告</translation>
    </message>
    <message id="onboarding.report.orders">
        <source>1,284 orders this quarter</source>
        <translation>本季度订单 1,284 笔</translation>
    </message>
    <message id="onboarding.report.quarter">
        <source>Q3 2026</source>
        <translation>2026 年第三季度</translation>
    </message>
    <message id="onboarding.report.refined">
        <source>Q3 sales soar</source>
        <translation>第三季度销售额飙升</translation>
    </message>
    <message id="onboarding.report.title">
        <source>Q3 sales</source>
        <translation>第三季度销售额</translation>
    </message>
    <message id="onboarding.sales.east">
        <source>East</source>
        <translation>东部</translation>
    </message>
    <message id="onboarding.sales.growth">
        <source>Growth</source>
        <translation>增长</translation>
    </message>
    <message id="onboarding.sales.north">
        <source>North</source>
        <translation>北部</translation>
    </message>
    <message id="onboarding.sales.orders">
        <source>Orders</source>
        <translation>订单</translation>
    </message>
    <message id="onboarding.sales.region">
        <source>Region</source>
        <translation>地区</translation>
    </message>
    <message id="onboarding.sales.revenue">
        <source>Revenue</source>
        <translation>收入</translation>
    </message>
    <message id="onboarding.sales.south">
        <source>South</source>
        <translation>南部</translation>
    </message>
    <message id="onboarding.sales.total">
        <source>Total</source>
        <translation>合计</translation>
    </message>
    <message id="onboarding.sales.west">
        <source>West</source>
        <translation>西部</translation>
    </message>
    <message id="onboarding.space.checking">
        <source>Checking that Brevix can read Thunar's file list…</source>
        <translation>正在检查 Brevix 能否读取 Thunar 的文件列表…</translation>
    </message>
    <message id="onboarding.space.enable_detail">
        <source>Brevix is allowed to see the space bar; switch the preview on.</source>
        <translation>Brevix 已获准检测空格键；请开启预览。</translation>
    </message>
    <message id="onboarding.space.ready_detail">
        <source>Press Space on a file in Thunar to preview it.</source>
        <translation>在 Thunar 中选择文件并按空格键即可预览。</translation>
    </message>
    <message id="onboarding.space.subtitle">
        <source>Select a file in Thunar and press Space. Try it here: Space, Up and Down work.</source>
        <translation>在 Thunar 中选择一个文件并按空格键。在这里试试：空格、上、下键均可使用。</translation>
    </message>
    <message id="onboarding.space.thunar_apply">
        <source>Use List View</source>
        <translation>使用列表视图</translation>
    </message>
    <message id="onboarding.space.thunar_hint">
        <source>Thunar shows the space-bar preview best in its list view with full paths in the title.</source>
        <translation>Thunar 在列表视图中并在标题栏显示完整路径时，空格键预览效果最佳。</translation>
    </message>
    <message id="onboarding.space.title">
        <source>Preview with the space bar</source>
        <translation>用空格键预览</translation>
    </message>
    <message id="onboarding.welcome.title">
        <source>Welcome to Brevix</source>
        <translation>欢迎使用 Brevix</translation>
    </message>
    <message id="onboarding.welcome.subtitle">
        <source>Look into any file with the space bar, right from Thunar.</source>
        <translation>直接在 Thunar 中按空格键查看任何文件。</translation>
    </message>
    <message id="onboarding.start">
        <source>Get Started</source>
        <translation>开始使用</translation>
    </message>
    <message id="onboarding.tools.cutout">
        <source>Cut Out</source>
        <translation>抠图</translation>
    </message>
    <message id="onboarding.tools.mermaid">
        <source>Diagram</source>
        <translation>图表</translation>
    </message>
    <message id="onboarding.tools.mosaic">
        <source>Mosaic</source>
        <translation>马赛克</translation>
    </message>
    <message id="onboarding.tools.ocr">
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message id="onboarding.tools.paper">
        <source>Paper</source>
        <translation>纸张</translation>
    </message>
    <message id="onboarding.tools.reorder">
        <source>Reorder</source>
        <translation>重新排序</translation>
    </message>
    <message id="pdf.highlight_short">
        <source>Highlight</source>
        <translation>高亮</translation>
    </message>
    <message id="settings.default_apps.count_fmt">
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message id="welcome.space.ready">
        <source>Space-bar preview is on</source>
        <translation>空格键预览已开启</translation>
    </message>
</context>
</TS>
