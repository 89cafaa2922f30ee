<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="quicklook.open">
        <source>Open in Brevix</source>
        <translation>在 Brevix 中打开</translation>
    </message>
    <message id="quicklook.opening_file">
        <source>Opening %1 in Brevix</source>
        <translation>正在 Brevix 中打开 %1</translation>
    </message>
    <message id="quicklook.records_limit">
        <source>Showing the first records. Open the file in Brevix to see all of it.</source>
        <translation>正在显示前几条记录。在 Brevix 中打开文件可查看全部内容。</translation>
    </message>
    <message id="quicklook.table_limit">
        <source>Showing the first %1 rows and %2 columns. Open the file in Brevix to see all of it.</source>
        <translation>正在显示前 %1 行和前 %2 列。在 Brevix 中打开文件可查看全部内容。</translation>
    </message>
    <message id="quicklook.log_limit">
        <source>Showing the start of the log. Open the file in Brevix to see all of it.</source>
        <translation>正在显示日志的开头。在 Brevix 中打开文件可查看全部内容。</translation>
    </message>
    <message id="quicklook.source_limit">
        <source>Showing the start of the file. Open the file in Brevix to see all of it.</source>
        <translation>正在显示文件的开头。在 Brevix 中打开文件可查看全部内容。</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>无法复制文本。</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>空表格</translation>
    </message>
    <message id="quicklook.read_only">
        <source>Read-only preview</source>
        <translation>只读预览</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded size</source>
        <translation>展开后大小</translation>
    </message>
    <message id="archive.compressed">
        <source>Compressed size</source>
        <translation>压缩后大小</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous slide</source>
        <translation>上一张幻灯片</translation>
    </message>
    <message id="presentation.next">
        <source>Next slide</source>
        <translation>下一张幻灯片</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as rich text</source>
        <translation>复制为富文本</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message id="md.export.pdf">
        <source>Export as PDF…</source>
        <translation>导出为 PDF…</translation>
    </message>
    <message id="md.export.png">
        <source>Export as PNG…</source>
        <translation>导出为 PNG…</translation>
    </message>
    <message id="md.export.html">
        <source>Export as HTML…</source>
        <translation>导出为 HTML…</translation>
    </message>
    <message id="md.export.docx">
        <source>Export as Word document…</source>
        <translation>导出为 Word 文档…</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading appearance</source>
        <translation>阅读外观</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message id="quicklook.open_editor">
        <source>Edit in Brevix</source>
        <translation>在 Brevix 中编辑</translation>
    </message>
    <message id="quicklook.opening_editor">
        <source>Opening the editor in Brevix</source>
        <translation>正在 Brevix 中打开编辑器</translation>
    </message>
    <message id="quicklook.showing_save_panel">
        <source>Choose where to save in Brevix</source>
        <translation>在 Brevix 中选择保存位置</translation>
    </message>
    <message id="quicklook.opening_browser">
        <source>Opening the link in the browser</source>
        <translation>正在浏览器中打开链接</translation>
    </message>
    <message id="quicklook.markdown_basic">
        <source>Showing a basic rendering. Open the file in Brevix for the full view.</source>
        <translation>正在显示基本渲染效果。在 Brevix 中打开文件可查看完整视图。</translation>
    </message>
    <message id="quicklook.load_failed">
        <source>Could not preview the file</source>
        <translation>无法预览该文件</translation>
    </message>
    <message id="quicklook.needs_app">
        <source>Open the file in Brevix for this.</source>
        <translation>请在 Brevix 中打开文件以执行此操作。</translation>
    </message>
    <message id="quicklook.too_large">
        <source>This file is too large for Quick Look. Open it in Brevix to see all of it.</source>
        <translation>此文件太大，无法在快速查看中显示。请在 Brevix 中打开以查看全部内容。</translation>
    </message>
    <message id="structure.root">
        <source>Root</source>
        <translation>根</translation>
    </message>
</context>
</TS>
