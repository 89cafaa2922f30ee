<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.up_to_date.title">
        <source>You're up to date!</source>
        <translation>最新の状態です</translation>
    </message>
    <message id="update.up_to_date.message_fmt">
        <source>Brevix %1 is currently the newest version available.</source>
        <translation>Brevix %1 は現在入手できる最新バージョンです。</translation>
    </message>
    <message id="update.move_apps.title">
        <source>Brevix can't update itself here</source>
        <translation>Brevix はこの場所では自身を更新できません</translation>
    </message>
    <message id="update.move_apps.message">
        <source>Brevix is installed in a folder you cannot write to, such as a system package. Update it with the package manager that installed it, or install a copy in a folder you own.</source>
        <translation>Brevix はシステムパッケージなど、書き込みできないフォルダーにインストールされています。インストールに使用したパッケージマネージャーで更新するか、自分が所有するフォルダーにコピーをインストールしてください。</translation>
    </message>
    <message id="update.move_apps.open_folder">
        <source>Open Installation Folder</source>
        <translation>インストールフォルダーを開く</translation>
    </message>
    <message id="action.settings">
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message id="menu.onboarding">
        <source>Welcome Tour…</source>
        <translation>ようこそツアー…</translation>
    </message>
    <message id="update.menu.check">
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message id="feedback.menu.title">
        <source>Send Feedback…</source>
        <translation>フィードバックを送信…</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Brevix</source>
        <translation>Brevix を終了</translation>
    </message>
    <message id="menu.file">
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message id="menu.edit">
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message id="action.open_file">
        <source>Open…</source>
        <translation>開く…</translation>
    </message>
    <message id="action.save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="action.save_as">
        <source>Save As…</source>
        <translation>名前を付けて保存…</translation>
    </message>
    <message id="action.reveal_in_finder">
        <source>Show in Files</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message id="menu.close_window">
        <source>Close Window</source>
        <translation>ウィンドウを閉じる</translation>
    </message>
    <message id="edit.undo">
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message id="edit.redo">
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message id="edit.cut">
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message id="edit.copy">
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message id="edit.paste">
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message id="edit.select_all">
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message id="update.menu.move_apps">
        <source>Update Brevix…</source>
        <translation>Brevix をアップデート…</translation>
    </message>
    <message id="update.menu.retry_fmt">
        <source>Retry Update to %1</source>
        <translation>%1 へのアップデートを再試行</translation>
    </message>
    <message id="update.menu.install_fmt">
        <source>Install Update %1</source>
        <translation>アップデート %1 をインストール</translation>
    </message>
    <message id="menu.recent_files">
        <source>Recent Files</source>
        <translation>最近使用したファイル</translation>
    </message>
    <message id="action.cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="update.progress.title">
        <source>Software Update</source>
        <translation>ソフトウェアの更新</translation>
    </message>
    <message id="update.progress.checking">
        <source>Checking for updates…</source>
        <translation>アップデートを確認中…</translation>
    </message>
    <message id="update.progress.downloading">
        <source>Downloading the update…</source>
        <translation>アップデートをダウンロード中…</translation>
    </message>
    <message id="update.progress.extracting">
        <source>Checking and unpacking the update…</source>
        <translation>アップデートを検証して展開中…</translation>
    </message>
    <message id="update.progress.installing">
        <source>Installing the update…</source>
        <translation>アップデートをインストール中…</translation>
    </message>
    <message id="update.progress.failed">
        <source>The update failed.</source>
        <translation>アップデートに失敗しました。</translation>
    </message>
</context>
</TS>
