<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="onboarding.back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="onboarding.continue">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="onboarding.defaults.applied">
        <source>Applied</source>
        <translation>Applied</translation>
    </message>
    <message id="onboarding.defaults.apply">
        <source>Use Brevix</source>
        <translation>Use Brevix</translation>
    </message>
    <message id="onboarding.defaults.examples">
        <source>For example</source>
        <translation>For example</translation>
    </message>
    <message id="onboarding.defaults.note">
        <source>You can change this any time in Settings.</source>
        <translation>You can change this any time in Settings.</translation>
    </message>
    <message id="onboarding.defaults.protect">
        <source>Your other applications stay as they are</source>
        <translation>Your other applications stay as they are</translation>
    </message>
    <message id="onboarding.defaults.protect_detail">
        <source>Brevix changes only the recommended file types.</source>
        <translation>Brevix changes only the recommended file types.</translation>
    </message>
    <message id="onboarding.defaults.title">
        <source>Open files with Brevix</source>
        <translation>Open files with Brevix</translation>
    </message>
    <message id="onboarding.diagram.detail">
        <source>How a file becomes a preview and an export.</source>
        <translation>How a file becomes a preview and an export.</translation>
    </message>
    <message id="onboarding.diagram.file">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="onboarding.diagram.parse">
        <source>Parse</source>
        <translation>Parse</translation>
    </message>
    <message id="onboarding.diagram.preview">
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message id="onboarding.diagram.title">
        <source>Preview pipeline</source>
        <translation>Preview pipeline</translation>
    </message>
    <message id="onboarding.finish">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="onboarding.finish_finder">
        <source>Open Thunar</source>
        <translation>Open Thunar</translation>
    </message>
    <message id="onboarding.later">
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message id="onboarding.leaf.collection">
        <source>HERBARIUM · NO. 12</source>
        <translation>HERBARIUM · NO. 12</translation>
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
        <translation>Growth ahead of plan</translation>
    </message>
    <message id="onboarding.report.label">
        <source>REPORT</source>
        <translation>REPORT</translation>
    </message>
    <message id="onboarding.report.orders">
        <source>1,284 orders this quarter</source>
        <translation>1,284 orders this quarter</translation>
    </message>
    <message id="onboarding.report.quarter">
        <source>Q3 2026</source>
        <translation>Q3 2026</translation>
    </message>
    <message id="onboarding.report.refined">
        <source>Q3 sales soar</source>
        <translation>Q3 sales soar</translation>
    </message>
    <message id="onboarding.report.title">
        <source>Q3 sales</source>
        <translation>Q3 sales</translation>
    </message>
    <message id="onboarding.sales.east">
        <source>East</source>
        <translation>East</translation>
    </message>
    <message id="onboarding.sales.growth">
        <source>Growth</source>
        <translation>Growth</translation>
    </message>
    <message id="onboarding.sales.north">
        <source>North</source>
        <translation>North</translation>
    </message>
    <message id="onboarding.sales.orders">
        <source>Orders</source>
        <translation>Orders</translation>
    </message>
    <message id="onboarding.sales.region">
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message id="onboarding.sales.revenue">
        <source>Revenue</source>
        <translation>Revenue</translation>
    </message>
    <message id="onboarding.sales.south">
        <source>South</source>
        <translation>South</translation>
    </message>
    <message id="onboarding.sales.total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="onboarding.sales.west">
        <source>West</source>
        <translation>West</translation>
    </message>
    <message id="onboarding.space.checking">
        <source>Checking that Brevix can read Thunar's file list…</source>
        <translation>Checking that Brevix can read Thunar's file list…</translation>
    </message>
    <message id="onboarding.space.enable_detail">
        <source>Brevix is allowed to see the space bar; switch the preview on.</source>
        <translation>Brevix is allowed to see the space bar; switch the preview on.</translation>
    </message>
    <message id="onboarding.space.ready_detail">
        <source>Press Space on a file in Thunar to preview it.</source>
        <translation>Press Space on a file in Thunar to preview it.</translation>
    </message>
    <message id="onboarding.space.subtitle">
        <source>Select a file in Thunar and press Space. Try it here: Space, Up and Down work.</source>
        <translation>Select a file in Thunar and press Space. Try it here: Space, Up and Down work.</translation>
    </message>
    <message id="onboarding.space.thunar_apply">
        <source>Use List View</source>
        <translation>Use List View</translation>
    </message>
    <message id="onboarding.space.thunar_hint">
        <source>Thunar shows the space-bar preview best in its list view with full paths in the title.</source>
        <translation>Thunar shows the space-bar preview best in its list view with full paths in the title.</translation>
    </message>
    <message id="onboarding.space.title">
        <source>Preview with the space bar</source>
        <translation>Preview with the space bar</translation>
    </message>
    <message id="onboarding.welcome.title">
        <source>Welcome to Brevix</source>
        <translation>Welcome to Brevix</translation>
    </message>
    <message id="onboarding.welcome.subtitle">
        <source>Look into any file with the space bar, right from Thunar.</source>
        <translation>Look into any file with the space bar, right from Thunar.</translation>
    </message>
    <message id="onboarding.start">
        <source>Get Started</source>
        <translation>Get Started</translation>
    </message>
    <message id="onboarding.tools.cutout">
        <source>Cut Out</source>
        <translation>Cut Out</translation>
    </message>
    <message id="onboarding.tools.mermaid">
        <source>Diagram</source>
        <translation>Diagram</translation>
    </message>
    <message id="onboarding.tools.mosaic">
        <source>Mosaic</source>
        <translation>Mosaic</translation>
    </message>
    <message id="onboarding.tools.ocr">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="onboarding.tools.paper">
        <source>Paper</source>
        <translation>Paper</translation>
    </message>
    <message id="onboarding.tools.reorder">
        <source>Reorder</source>
        <translation>Reorder</translation>
    </message>
    <message id="pdf.highlight_short">
        <source>Highlight</source>
        <translation>Highlight</translation>
    </message>
    <message id="settings.default_apps.count_fmt">
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message id="welcome.space.ready">
        <source>Space-bar preview is on</source>
        <translation>Space-bar preview is on</translation>
    </message>
</context>
</TS>
