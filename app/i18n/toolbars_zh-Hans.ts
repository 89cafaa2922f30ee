<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.open_with">
        <source>Open With</source>
        <translation>打开方式</translation>
    </message>
    <message id="action.open_with_app">
        <source>Open with %1</source>
        <translation>使用 %1 打开</translation>
    </message>
    <message id="action.share">
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message id="archive.all">
        <source>Extract All</source>
        <translation>全部解压</translation>
    </message>
    <message id="bundle.cancel_hash">
        <source>Stop Checksum</source>
        <translation>停止校验</translation>
    </message>
    <message id="bundle.hash">
        <source>Checksum</source>
        <translation>校验和</translation>
    </message>
    <message id="editor.source">
        <source>Source</source>
        <translation>源代码</translation>
    </message>
    <message id="env.add">
        <source>Add Entry</source>
        <translation>添加条目</translation>
    </message>
    <message id="env.hide">
        <source>Hide Values</source>
        <translation>隐藏值</translation>
    </message>
    <message id="env.show">
        <source>Show Values</source>
        <translation>显示值</translation>
    </message>
    <message id="file.no_apps">
        <source>No Applications</source>
        <translation>无应用程序</translation>
    </message>
    <message id="find.filter">
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message id="find.next">
        <source>Next Match</source>
        <translation>下一个匹配项</translation>
    </message>
    <message id="find.previous">
        <source>Previous Match</source>
        <translation>上一个匹配项</translation>
    </message>
    <message id="find.search">
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message id="folder.grid_mode">
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message id="folder.list_mode">
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message id="folder.readme">
        <source>Read Me</source>
        <translation>自述文件</translation>
    </message>
    <message id="font.book">
        <source>Open in Font Manager</source>
        <translation>在字体管理器中打开</translation>
    </message>
    <message id="font.install">
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message id="log.follow">
        <source>Follow End of Log</source>
        <translation>跟随日志末尾</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading Appearance</source>
        <translation>阅读外观</translation>
    </message>
    <message id="pdf.appearance">
        <source>Reading Tint</source>
        <translation>阅读色调</translation>
    </message>
    <message id="pdf.paper.green">
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message id="pdf.paper.night">
        <source>Night</source>
        <translation>夜间</translation>
    </message>
    <message id="pdf.paper.sepia">
        <source>Sepia</source>
        <translation>棕褐色</translation>
    </message>
    <message id="pdf.paper.swiss">
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message id="pdf.sidebar">
        <source>Sidebar</source>
        <translation>侧边栏</translation>
    </message>
    <message id="pdf.translate">
        <source>Translate</source>
        <translation>翻译</translation>
    </message>
    <message id="presentation.next">
        <source>Next Slide</source>
        <translation>下一张幻灯片</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous Slide</source>
        <translation>上一张幻灯片</translation>
    </message>
    <message id="presentation.thumbnails">
        <source>Slide Thumbnails</source>
        <translation>幻灯片缩略图</translation>
    </message>
    <message id="rich.copy">
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message id="rich.copy_rich_text">
        <source>Copy Rich Text</source>
        <translation>复制富文本</translation>
    </message>
    <message id="rich.copy_text">
        <source>Copy Text</source>
        <translation>复制文本</translation>
    </message>
    <message id="rich.export">
        <source>Export PDF</source>
        <translation>导出 PDF</translation>
    </message>
    <message id="share.copy_file">
        <source>Copy File</source>
        <translation>复制文件</translation>
    </message>
    <message id="share.copy_path">
        <source>Copy Path</source>
        <translation>复制路径</translation>
    </message>
    <message id="share.email">
        <source>Send by E-mail</source>
        <translation>通过电子邮件发送</translation>
    </message>
    <message id="sheet.export">
        <source>Export Sheet</source>
        <translation>导出工作表</translation>
    </message>
    <message id="structure.copy_formatted">
        <source>Copy Formatted JSON</source>
        <translation>复制格式化的 JSON</translation>
    </message>
    <message id="structure.format">
        <source>Format</source>
        <translation>格式化</translation>
    </message>
    <message id="structure.minify">
        <source>Minify</source>
        <translation>压缩</translation>
    </message>
    <message id="structure.raw">
        <source>Raw</source>
        <translation>原始</translation>
    </message>
    <message id="structure.tree">
        <source>Tree</source>
        <translation>树</translation>
    </message>
    <message id="table.add_row">
        <source>Add Row</source>
        <translation>添加行</translation>
    </message>
    <message id="table.copy_json">
        <source>Copy as JSON</source>
        <translation>复制为 JSON</translation>
    </message>
    <message id="table.copy_markdown">
        <source>Copy as Markdown</source>
        <translation>复制为 Markdown</translation>
    </message>
    <message id="table.delete_row">
        <source>Delete Rows</source>
        <translation>删除行</translation>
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
        <translation>缩放至适合</translation>
    </message>
    <message id="zoom.in">
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message id="zoom.out">
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message id="file.apps_finding">
        <source>Finding Applications…</source>
        <translation>正在查找应用程序…</translation>
    </message>
</context>
</TS>
