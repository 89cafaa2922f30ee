<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="quicklook.open">
        <source>Open in Brevix</source>
        <translation>Brevix で開く</translation>
    </message>
    <message id="quicklook.opening_file">
        <source>Opening %1 in Brevix</source>
        <translation>%1 を Brevix で開いています</translation>
    </message>
    <message id="quicklook.records_limit">
        <source>Showing the first records. Open the file in Brevix to see all of it.</source>
        <translation>最初のレコードを表示しています。すべて見るには Brevix でファイルを開いてください。</translation>
    </message>
    <message id="quicklook.table_limit">
        <source>Showing the first %1 rows and %2 columns. Open the file in Brevix to see all of it.</source>
        <translation>最初の %1 行 %2 列を表示しています。すべて見るには Brevix でファイルを開いてください。</translation>
    </message>
    <message id="quicklook.log_limit">
        <source>Showing the start of the log. Open the file in Brevix to see all of it.</source>
        <translation>ログの先頭を表示しています。すべて見るには Brevix でファイルを開いてください。</translation>
    </message>
    <message id="quicklook.source_limit">
        <source>Showing the start of the file. Open the file in Brevix to see all of it.</source>
        <translation>ファイルの先頭を表示しています。すべて見るには Brevix でファイルを開いてください。</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>テキストをコピーできませんでした。</translation>
    </message>
    <message id="table.empty">
        <source>Empty Table</source>
        <translation>空のテーブル</translation>
    </message>
    <message id="quicklook.read_only">
        <source>Read-only preview</source>
        <translation>読み取り専用のプレビュー</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded size</source>
        <translation>展開後のサイズ</translation>
    </message>
    <message id="archive.compressed">
        <source>Compressed size</source>
        <translation>圧縮後のサイズ</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous slide</source>
        <translation>前のスライド</translation>
    </message>
    <message id="presentation.next">
        <source>Next slide</source>
        <translation>次のスライド</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as rich text</source>
        <translation>リッチテキストとしてコピー</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message id="md.export.pdf">
        <source>Export as PDF…</source>
        <translation>PDF としてエクスポート…</translation>
    </message>
    <message id="md.export.png">
        <source>Export as PNG…</source>
        <translation>PNG としてエクスポート…</translation>
    </message>
    <message id="md.export.html">
        <source>Export as HTML…</source>
        <translation>HTML としてエクスポート…</translation>
    </message>
    <message id="md.export.docx">
        <source>Export as Word document…</source>
        <translation>Word 文書としてエクスポート…</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading appearance</source>
        <translation>閲覧時の外観</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message id="quicklook.open_editor">
        <source>Edit in Brevix</source>
        <translation>Brevix で編集</translation>
    </message>
    <message id="quicklook.opening_editor">
        <source>Opening the editor in Brevix</source>
        <translation>Brevix でエディターを開いています</translation>
    </message>
    <message id="quicklook.showing_save_panel">
        <source>Choose where to save in Brevix</source>
        <translation>Brevix で保存先を選択してください</translation>
    </message>
    <message id="quicklook.opening_browser">
        <source>Opening the link in the browser</source>
        <translation>ブラウザーでリンクを開いています</translation>
    </message>
    <message id="quicklook.markdown_basic">
        <source>Showing a basic rendering. Open the file in Brevix for the full view.</source>
        <translation>簡易表示です。完全に表示するには Brevix でファイルを開いてください。</translation>
    </message>
    <message id="quicklook.load_failed">
        <source>Could not preview the file</source>
        <translation>ファイルをプレビューできませんでした</translation>
    </message>
    <message id="quicklook.needs_app">
        <source>Open the file in Brevix for this.</source>
        <translation>この操作には Brevix でファイルを開いてください。</translation>
    </message>
    <message id="quicklook.too_large">
        <source>This file is too large for Quick Look. Open it in Brevix to see all of it.</source>
        <translation>このファイルはクイックルックには大きすぎます。すべて見るには Brevix で開いてください。</translation>
    </message>
    <message id="structure.root">
        <source>Root</source>
        <translation>ルート</translation>
    </message>
</context>
</TS>
