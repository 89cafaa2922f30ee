<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.open_with">
        <source>Open With</source>
        <translation>開啟方式</translation>
    </message>
    <message id="action.open_with_app">
        <source>Open with %1</source>
        <translation>以 %1 開啟</translation>
    </message>
    <message id="action.share">
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message id="archive.all">
        <source>Extract All</source>
        <translation>全部解壓縮</translation>
    </message>
    <message id="bundle.cancel_hash">
        <source>Stop Checksum</source>
        <translation>停止計算檢查碼</translation>
    </message>
    <message id="bundle.hash">
        <source>Checksum</source>
        <translation>檢查碼</translation>
    </message>
    <message id="editor.source">
        <source>Source</source>
        <translation>原始碼</translation>
    </message>
    <message id="env.add">
        <source>Add Entry</source>
        <translation>加入項目</translation>
    </message>
    <message id="env.hide">
        <source>Hide Values</source>
        <translation>隱藏值</translation>
    </message>
    <message id="env.show">
        <source>Show Values</source>
        <translation>顯示值</translation>
    </message>
    <message id="file.no_apps">
        <source>No Applications</source>
        <translation>沒有應用程式</translation>
    </message>
    <message id="find.filter">
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message id="find.next">
        <source>Next Match</source>
        <translation>下一個相符項目</translation>
    </message>
    <message id="find.previous">
        <source>Previous Match</source>
        <translation>上一個相符項目</translation>
    </message>
    <message id="find.search">
        <source>Find</source>
        <translation>尋找</translation>
    </message>
    <message id="folder.grid_mode">
        <source>Grid</source>
        <translation>格狀</translation>
    </message>
    <message id="folder.list_mode">
        <source>List</source>
        <translation>清單</translation>
    </message>
    <message id="folder.readme">
        <source>Read Me</source>
        <translation>讀我檔案</translation>
    </message>
    <message id="font.book">
        <source>Open in Font Manager</source>
        <translation>在字型管理員中開啟</translation>
    </message>
    <message id="font.install">
        <source>Install</source>
        <translation>安裝</translation>
    </message>
    <message id="log.follow">
        <source>Follow End of Log</source>
        <translation>追蹤記錄檔結尾</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading Appearance</source>
        <translation>閱讀外觀</translation>
    </message>
    <message id="pdf.appearance">
        <source>Reading Tint</source>
        <translation>閱讀色調</translation>
    </message>
    <message id="pdf.paper.green">
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message id="pdf.paper.night">
        <source>Night</source>
        <translation>夜間</translation>
    </message>
    <message id="pdf.paper.sepia">
        <source>Sepia</source>
        <translation>復古棕</translation>
    </message>
    <message id="pdf.paper.swiss">
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message id="pdf.sidebar">
        <source>Sidebar</source>
        <translation>側邊欄</translation>
    </message>
    <message id="pdf.translate">
        <source>Translate</source>
        <translation>翻譯</translation>
    </message>
    <message id="presentation.next">
        <source>Next Slide</source>
        <translation>下一張投影片</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous Slide</source>
        <translation>上一張投影片</translation>
    </message>
    <message id="presentation.thumbnails">
        <source>Slide Thumbnails</source>
        <translation>投影片縮圖</translation>
    </message>
    <message id="rich.copy">
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message id="rich.copy_rich_text">
        <source>Copy Rich Text</source>
        <translation>複製格式化文字</translation>
    </message>
    <message id="rich.copy_text">
        <source>Copy Text</source>
        <translation>複製文字</translation>
    </message>
    <message id="rich.export">
        <source>Export PDF</source>
        <translation>匯出 PDF</translation>
    </message>
    <message id="share.copy_file">
        <source>Copy File</source>
        <translation>複製檔案</translation>
    </message>
    <message id="share.copy_path">
        <source>Copy Path</source>
        <translation>複製路徑</translation>
    </message>
    <message id="share.email">
        <source>Send by E-mail</source>
        <translation>以電子郵件傳送</translation>
    </message>
    <message id="sheet.export">
        <source>Export Sheet</source>
        <translation>匯出工作表</translation>
    </message>
    <message id="structure.copy_formatted">
        <source>Copy Formatted JSON</source>
        <translation>複製格式化的 JSON</translation>
    </message>
    <message id="structure.format">
        <source>Format</source>
        <translation>格式化</translation>
    </message>
    <message id="structure.minify">
        <source>Minify</source>
        <translation>壓縮</translation>
    </message>
    <message id="structure.raw">
        <source>Raw</source>
        <translation>原始</translation>
    </message>
    <message id="structure.tree">
        <source>Tree</source>
        <translation>樹狀</translation>
    </message>
    <message id="table.add_row">
        <source>Add Row</source>
        <translation>加入列</translation>
    </message>
    <message id="table.copy_json">
        <source>Copy as JSON</source>
        <translation>複製為 JSON</translation>
    </message>
    <message id="table.copy_markdown">
        <source>Copy as Markdown</source>
        <translation>複製為 Markdown</translation>
    </message>
    <message id="table.delete_row">
        <source>Delete Rows</source>
        <translation>刪除列</translation>
    </message>
    <message id="table.json">
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message id="table.markdown">
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message id="zoom.fit">
        <source>Zoom to Fit</source>
        <translation>縮放至適當大小</translation>
    </message>
    <message id="zoom.in">
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message id="zoom.out">
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message id="file.apps_finding">
        <source>Finding Applications…</source>
        <translation>正在尋找應用程式…</translation>
    </message>
</context>
</TS>
