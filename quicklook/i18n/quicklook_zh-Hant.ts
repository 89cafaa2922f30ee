<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="quicklook.open">
        <source>Open in Brevix</source>
        <translation>在 Brevix 中開啟</translation>
    </message>
    <message id="quicklook.opening_file">
        <source>Opening %1 in Brevix</source>
        <translation>正在 Brevix 中開啟 %1</translation>
    </message>
    <message id="quicklook.records_limit">
        <source>Showing the first records. Open the file in Brevix to see all of it.</source>
        <translation>目前顯示前幾筆記錄。在 Brevix 中開啟檔案即可查看全部內容。</translation>
    </message>
    <message id="quicklook.table_limit">
        <source>Showing the first %1 rows and %2 columns. Open the file in Brevix to see all of it.</source>
        <translation>目前顯示前 %1 列與前 %2 欄。在 Brevix 中開啟檔案即可查看全部內容。</translation>
    </message>
    <message id="quicklook.log_limit">
        <source>Showing the start of the log. Open the file in Brevix to see all of it.</source>
        <translation>目前顯示記錄檔的開頭。在 Brevix 中開啟檔案即可查看全部內容。</translation>
    </message>
    <message id="quicklook.source_limit">
        <source>Showing the start of the file. Open the file in Brevix to see all of it.</source>
        <translation>目前顯示檔案的開頭。在 Brevix 中開啟檔案即可查看全部內容。</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>已複製</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>無法複製文字。</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>空白表格</translation>
    </message>
    <message id="quicklook.read_only">
        <source>Read-only preview</source>
        <translation>唯讀預覽</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded size</source>
        <translation>展開後大小</translation>
    </message>
    <message id="archive.compressed">
        <source>Compressed size</source>
        <translation>壓縮後大小</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous slide</source>
        <translation>上一張投影片</translation>
    </message>
    <message id="presentation.next">
        <source>Next slide</source>
        <translation>下一張投影片</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as rich text</source>
        <translation>複製為格式化文字</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message id="md.export.pdf">
        <source>Export as PDF…</source>
        <translation>匯出為 PDF…</translation>
    </message>
    <message id="md.export.png">
        <source>Export as PNG…</source>
        <translation>匯出為 PNG…</translation>
    </message>
    <message id="md.export.html">
        <source>Export as HTML…</source>
        <translation>匯出為 HTML…</translation>
    </message>
    <message id="md.export.docx">
        <source>Export as Word document…</source>
        <translation>匯出為 Word 文件…</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading appearance</source>
        <translation>閱讀外觀</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message id="quicklook.open_editor">
        <source>Edit in Brevix</source>
        <translation>在 Brevix 中編輯</translation>
    </message>
    <message id="quicklook.opening_editor">
        <source>Opening the editor in Brevix</source>
        <translation>正在 Brevix 中開啟編輯器</translation>
    </message>
    <message id="quicklook.showing_save_panel">
        <source>Choose where to save in Brevix</source>
        <translation>在 Brevix 中選擇儲存位置</translation>
    </message>
    <message id="quicklook.opening_browser">
        <source>Opening the link in the browser</source>
        <translation>正在瀏覽器中開啟連結</translation>
    </message>
    <message id="quicklook.markdown_basic">
        <source>Showing a basic rendering. Open the file in Brevix for the full view.</source>
        <translation>目前顯示基本轉譯結果。在 Brevix 中開啟檔案即可查看完整內容。</translation>
    </message>
    <message id="quicklook.load_failed">
        <source>Could not preview the file</source>
        <translation>無法預覽檔案</translation>
    </message>
    <message id="quicklook.needs_app">
        <source>Open the file in Brevix for this.</source>
        <translation>請在 Brevix 中開啟檔案以執行此動作。</translation>
    </message>
    <message id="quicklook.too_large">
        <source>This file is too large for Quick Look. Open it in Brevix to see all of it.</source>
        <translation>此檔案太大，無法在快速查看中顯示。請在 Brevix 中開啟以查看全部內容。</translation>
    </message>
    <message id="structure.root">
        <source>Root</source>
        <translation>根</translation>
    </message>
</context>
</TS>
