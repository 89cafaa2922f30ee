<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="welcome.hero.code">
        <source>Review code</source>
        <translation>コードをレビュー</translation>
    </message>
    <message id="welcome.hero.image">
        <source>Cut out images</source>
        <translation>画像を切り抜き</translation>
    </message>
    <message id="welcome.hero.markdown">
        <source>Render Markdown</source>
        <translation>Markdown を表示</translation>
    </message>
    <message id="welcome.hero.media">
        <source>Trim media</source>
        <translation>メディアをトリミング</translation>
    </message>
    <message id="welcome.hero.pdf">
        <source>Edit PDFs</source>
        <translation>PDF を編集</translation>
    </message>
    <message id="welcome.hero.table">
        <source>Rearrange tables</source>
        <translation>表を並べ替え</translation>
    </message>
    <message id="feedback.footer.title">
        <source>Send feedback</source>
        <translation>フィードバックを送信</translation>
    </message>
    <message id="onboarding.space.enable">
        <source>Turn on space-bar preview</source>
        <translation>スペースキーのプレビューをオンにする</translation>
    </message>
    <message id="welcome.drop.subtitle">
        <source>Release to preview it here</source>
        <translation>離すとここでプレビューします</translation>
    </message>
    <message id="welcome.drop.title">
        <source>Drop a file to open it</source>
        <translation>ファイルをドロップして開く</translation>
    </message>
    <message id="welcome.guide.arrows_detail">
        <source>Move to the next or previous file</source>
        <translation>次または前のファイルへ移動</translation>
    </message>
    <message id="welcome.guide.drop_detail">
        <source>Drop a file here or choose one</source>
        <translation>ここにファイルをドロップするか選択します</translation>
    </message>
    <message id="welcome.guide.drop_key">
        <source>Drop</source>
        <translation>ドロップ</translation>
    </message>
    <message id="welcome.guide.edit_detail">
        <source>Edit the file in place</source>
        <translation>ファイルをその場で編集</translation>
    </message>
    <message id="welcome.guide.ready">
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message id="welcome.guide.space_detail">
        <source>Preview the selected file in Thunar</source>
        <translation>Thunar で選択したファイルをプレビュー</translation>
    </message>
    <message id="welcome.guide.title">
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message id="welcome.open_finder">
        <source>Open the file manager</source>
        <translation>ファイルマネージャーを開く</translation>
    </message>
    <message id="welcome.quickstart.defaults">
        <source>Default app</source>
        <translation>既定のアプリ</translation>
    </message>
    <message id="welcome.quickstart.defaults_detail">
        <source>Open files with Brevix by default</source>
        <translation>ファイルを既定で Brevix で開く</translation>
    </message>
    <message id="welcome.quickstart.setup">
        <source>Set up</source>
        <translation>設定</translation>
    </message>
    <message id="welcome.quickstart.space_detail">
        <source>Press space in Thunar to preview</source>
        <translation>Thunar でスペースキーを押してプレビュー</translation>
    </message>
    <message id="welcome.quickstart.title">
        <source>Quick start</source>
        <translation>クイックスタート</translation>
    </message>
    <message id="welcome.ready.subtitle">
        <source>Select a file in Thunar and press the space bar.</source>
        <translation>Thunar でファイルを選択してスペースキーを押してください。</translation>
    </message>
    <message id="welcome.recent.clear">
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message id="welcome.recent.open">
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message id="welcome.recent.remove">
        <source>Remove from Recents</source>
        <translation>履歴から削除</translation>
    </message>
    <message id="welcome.recent.title">
        <source>RECENT FILES</source>
        <translation>最近使用したファイル</translation>
    </message>
    <message id="welcome.setup.active_count_fmt">
        <source>Opens %1 kinds of files</source>
        <translation>%1 種類のファイルを開きます</translation>
    </message>
    <message id="welcome.setup.allow">
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message id="welcome.setup.checking">
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message id="welcome.setup.enable">
        <source>Turn on</source>
        <translation>オンにする</translation>
    </message>
    <message id="welcome.setup.enabled">
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message id="welcome.setup.progress_fmt">
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message id="welcome.unready.subtitle">
        <source>Turn on the space-bar preview to look into files from Thunar.</source>
        <translation>スペースキーのプレビューをオンにすると、Thunar からファイルの中身をのぞけます。</translation>
    </message>
</context>
</TS>
