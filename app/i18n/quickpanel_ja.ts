<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_intercept.needs_permission">
        <source>Needs setup</source>
        <translation>設定が必要</translation>
    </message>
    <message id="settings.space_intercept.checking">
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message id="settings.space_intercept.active">
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message id="settings.space_intercept.off">
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message id="permission.pane.accessibility">
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message id="permission.guide.header_title_fmt">
        <source>Set up %1</source>
        <translation>%1 の設定</translation>
    </message>
    <message id="permission.guide.step1_fmt">
        <source>Open %1 in your desktop's settings and turn assistive technologies on.</source>
        <translation>デスクトップの設定で %1 を開き、支援技術をオンにしてください。</translation>
    </message>
    <message id="permission.guide.step2">
        <source>Open folders in Thunar's list view, with the full path in the title.</source>
        <translation>Thunar でフォルダーをリスト表示で開き、タイトルにフルパスを表示します。</translation>
    </message>
    <message id="permission.guide.check.x11">
        <source>An X11 session (Wayland is not supported)</source>
        <translation>X11 セッション (Wayland には非対応)</translation>
    </message>
    <message id="permission.guide.check.bus">
        <source>The accessibility bus is on</source>
        <translation>アクセシビリティバスがオン</translation>
    </message>
    <message id="permission.guide.check.bus_action">
        <source>Turn on</source>
        <translation>オンにする</translation>
    </message>
    <message id="permission.guide.check.thunar">
        <source>Thunar opens folders in the list view, with the full path in the title</source>
        <translation>Thunar がフォルダーをリスト表示で開き、タイトルにフルパスを表示する</translation>
    </message>
    <message id="permission.guide.check.thunar_action">
        <source>Set up Thunar</source>
        <translation>Thunar を設定</translation>
    </message>
    <message id="permission.guide.check.thunar_failed">
        <source>Thunar's settings could not be changed (is xfconf-query installed?).</source>
        <translation>Thunar の設定を変更できませんでした (xfconf-query はインストールされていますか?)。</translation>
    </message>
    <message id="permission.guide.check.thunar_restore_failed">
        <source>The list view stays set, but the full path could not be set.</source>
        <translation>リスト表示は設定されましたが、フルパスを設定できませんでした。</translation>
    </message>
    <message id="permission.guide.reopen">
        <source>Open settings again</source>
        <translation>設定をもう一度開く</translation>
    </message>
    <message id="permission.guide.got_it">
        <source>Got it</source>
        <translation>了解</translation>
    </message>
    <message id="permission.guide.granted_title">
        <source>All set</source>
        <translation>設定完了</translation>
    </message>
    <message id="permission.guide.granted_subtitle">
        <source>The space bar now previews files in Thunar.</source>
        <translation>Thunar でスペースキーを押すとファイルをプレビューできるようになりました。</translation>
    </message>
    <message id="permission.files.guide.header">
        <source>Allow access to the folder</source>
        <translation>フォルダーへのアクセスを許可</translation>
    </message>
    <message id="permission.files.guide.refused">
        <source>Brevix was refused permission to read this folder.</source>
        <translation>Brevix はこのフォルダーの読み込みを拒否されました。</translation>
    </message>
    <message id="permission.files.guide.sample_folder">
        <source>Documents</source>
        <translation>ドキュメント</translation>
    </message>
    <message id="permission.files.guide.step1">
        <source>Open the folder's permissions in the file manager.</source>
        <translation>ファイルマネージャーでフォルダーのアクセス権を開きます。</translation>
    </message>
    <message id="permission.files.guide.step2_fmt">
        <source>Give your user read access to “%1”.</source>
        <translation>自分のユーザーに「%1」の読み取り権限を与えます。</translation>
    </message>
    <message id="permission.files.guide.step2_generic">
        <source>Give your user read access to the folder.</source>
        <translation>自分のユーザーにフォルダーの読み取り権限を与えます。</translation>
    </message>
    <message id="permission.files.guide.granted_title">
        <source>Access granted</source>
        <translation>アクセスが許可されました</translation>
    </message>
    <message id="permission.files.guide.granted_subtitle">
        <source>Brevix can read the file now.</source>
        <translation>Brevix はファイルを読み込めるようになりました。</translation>
    </message>
</context>
</TS>
