<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.open_with">
        <source>Open With</source>
        <translation>アプリケーションで開く</translation>
    </message>
    <message id="action.open_with_app">
        <source>Open with %1</source>
        <translation>%1 で開く</translation>
    </message>
    <message id="action.share">
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message id="archive.all">
        <source>Extract All</source>
        <translation>すべて展開</translation>
    </message>
    <message id="bundle.cancel_hash">
        <source>Stop Checksum</source>
        <translation>チェックサムを中止</translation>
    </message>
    <message id="bundle.hash">
        <source>Checksum</source>
        <translation>チェックサム</translation>
    </message>
    <message id="editor.source">
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message id="env.add">
        <source>Add Entry</source>
        <translation>項目を追加</translation>
    </message>
    <message id="env.hide">
        <source>Hide Values</source>
        <translation>値を隠す</translation>
    </message>
    <message id="env.show">
        <source>Show Values</source>
        <translation>値を表示</translation>
    </message>
    <message id="file.no_apps">
        <source>No Applications</source>
        <translation>アプリケーションがありません</translation>
    </message>
    <message id="find.filter">
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message id="find.next">
        <source>Next Match</source>
        <translation>次の一致</translation>
    </message>
    <message id="find.previous">
        <source>Previous Match</source>
        <translation>前の一致</translation>
    </message>
    <message id="find.search">
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message id="folder.grid_mode">
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message id="folder.list_mode">
        <source>List</source>
        <translation>リスト</translation>
    </message>
    <message id="folder.readme">
        <source>Read Me</source>
        <translation>Read Me</translation>
    </message>
    <message id="font.book">
        <source>Open in Font Manager</source>
        <translation>フォントマネージャーで開く</translation>
    </message>
    <message id="font.install">
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message id="log.follow">
        <source>Follow End of Log</source>
        <translation>ログの末尾を追跡</translation>
    </message>
    <message id="md.appearance.title">
        <source>Reading Appearance</source>
        <translation>閲覧時の外観</translation>
    </message>
    <message id="pdf.appearance">
        <source>Reading Tint</source>
        <translation>閲覧時の色調</translation>
    </message>
    <message id="pdf.paper.green">
        <source>Green</source>
        <translation>グリーン</translation>
    </message>
    <message id="pdf.paper.night">
        <source>Night</source>
        <translation>ナイト</translation>
    </message>
    <message id="pdf.paper.sepia">
        <source>Sepia</source>
        <translation>セピア</translation>
    </message>
    <message id="pdf.paper.swiss">
        <source>White</source>
        <translation>ホワイト</translation>
    </message>
    <message id="pdf.sidebar">
        <source>Sidebar</source>
        <translation>サイドバー</translation>
    </message>
    <message id="pdf.translate">
        <source>Translate</source>
        <translation>翻訳</translation>
    </message>
    <message id="presentation.next">
        <source>Next Slide</source>
        <translation>次のスライド</translation>
    </message>
    <message id="presentation.previous">
        <source>Previous Slide</source>
        <translation>前のスライド</translation>
    </message>
    <message id="presentation.thumbnails">
        <source>Slide Thumbnails</source>
        <translation>スライドのサムネイル</translation>
    </message>
    <message id="rich.copy">
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message id="rich.copy_rich_text">
        <source>Copy Rich Text</source>
        <translation>リッチテキストをコピー</translation>
    </message>
    <message id="rich.copy_text">
        <source>Copy Text</source>
        <translation>テキストをコピー</translation>
    </message>
    <message id="rich.export">
        <source>Export PDF</source>
        <translation>PDF をエクスポート</translation>
    </message>
    <message id="share.copy_file">
        <source>Copy File</source>
        <translation>ファイルをコピー</translation>
    </message>
    <message id="share.copy_path">
        <source>Copy Path</source>
        <translation>パスをコピー</translation>
    </message>
    <message id="share.email">
        <source>Send by E-mail</source>
        <translation>メールで送信</translation>
    </message>
    <message id="sheet.export">
        <source>Export Sheet</source>
        <translation>シートをエクスポート</translation>
    </message>
    <message id="structure.copy_formatted">
        <source>Copy Formatted JSON</source>
        <translation>整形済み JSON をコピー</translation>
    </message>
    <message id="structure.format">
        <source>Format</source>
        <translation>整形</translation>
    </message>
    <message id="structure.minify">
        <source>Minify</source>
        <translation>圧縮</translation>
    </message>
    <message id="structure.raw">
        <source>Raw</source>
        <translation>RAW</translation>
    </message>
    <message id="structure.tree">
        <source>Tree</source>
        <translation>ツリー</translation>
    </message>
    <message id="table.add_row">
        <source>Add Row</source>
        <translation>行を追加</translation>
    </message>
    <message id="table.copy_json">
        <source>Copy as JSON</source>
        <translation>JSON としてコピー</translation>
    </message>
    <message id="table.copy_markdown">
        <source>Copy as Markdown</source>
        <translation>Markdown としてコピー</translation>
    </message>
    <message id="table.delete_row">
        <source>Delete Rows</source>
        <translation>行を削除</translation>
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
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message id="zoom.in">
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message id="zoom.out">
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message id="file.apps_finding">
        <source>Finding Applications…</source>
        <translation>アプリケーションを検索中…</translation>
    </message>
</context>
</TS>
