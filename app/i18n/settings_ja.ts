<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_glim.title">
        <source>Space Bar</source>
        <translation>スペースキー</translation>
    </message>
    <message id="settings.default_apps.title">
        <source>Default Apps</source>
        <translation>既定のアプリ</translation>
    </message>
    <message id="settings.general.title">
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message id="settings.default_apps.active_badge_fmt">
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message id="settings.version_fmt">
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message id="settings.default_apps.active_subtitle_fmt">
        <source>Brevix opens %1 of these groups with a double-click in Thunar.</source>
        <translation>Thunar でダブルクリックしたとき、これらのグループのうち %1 を Brevix で開きます。</translation>
    </message>
    <message id="settings.default_apps.subtitle_empty">
        <source>Choose which files a double-click in Thunar opens in Brevix.</source>
        <translation>Thunar でダブルクリックしたときに Brevix で開くファイルを選びます。</translation>
    </message>
    <message id="settings.set_recommended_default">
        <source>Set Recommended</source>
        <translation>推奨設定にする</translation>
    </message>
    <message id="settings.default_apps.recommended_title">
        <source>Recommended</source>
        <translation>推奨</translation>
    </message>
    <message id="settings.default_apps.optional_title">
        <source>Optional</source>
        <translation>任意</translation>
    </message>
    <message id="settings.default_apps.optional_subtitle">
        <source>These kinds usually have an application of their own. Make Brevix their default only if you prefer it.</source>
        <translation>これらの種類には通常、専用のアプリケーションがあります。Brevix を既定にするのは、そのほうが好みの場合だけにしてください。</translation>
    </message>
    <message id="settings.is_default">
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message id="settings.set_default">
        <source>Set as Default</source>
        <translation>既定に設定</translation>
    </message>
    <message id="settings.current_app_fmt">
        <source>Opens with %1</source>
        <translation>%1 で開く</translation>
    </message>
    <message id="settings.extensions.more_fmt">
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message id="settings.extensions.unclaimed_fmt">
        <source>Not claimed on this system: %1. The MIME database gives these extensions to other kinds of file, so they keep their own application.</source>
        <translation>このシステムで割り当てられていない拡張子: %1。MIME データベースがこれらの拡張子をほかの種類のファイルに割り当てているため、それぞれのアプリケーションのままになります。</translation>
    </message>
    <message id="settings.applying">
        <source>Applying…</source>
        <translation>適用中…</translation>
    </message>
    <message id="settings.applied_success">
        <source>Default applications updated</source>
        <translation>既定のアプリケーションを更新しました</translation>
    </message>
    <message id="settings.apply_incomplete">
        <source>Some groups still open with another application.</source>
        <translation>一部のグループはまだほかのアプリケーションで開きます。</translation>
    </message>
    <message id="settings.space_intercept.subtitle">
        <source>Press the space bar in Thunar to preview the selected file.</source>
        <translation>Thunar でスペースキーを押すと、選択したファイルをプレビューします。</translation>
    </message>
    <message id="settings.space_glim.section_title">
        <source>Space-Bar Preview</source>
        <translation>スペースキーのプレビュー</translation>
    </message>
    <message id="settings.shortcut.space">
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message id="settings.shortcut.toggle">
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message id="settings.shortcut.up">
        <source>↑</source>
        <translation>↑</translation>
    </message>
    <message id="settings.shortcut.down">
        <source>↓</source>
        <translation>↓</translation>
    </message>
    <message id="settings.shortcut.navigate">
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message id="settings.shortcut.command">
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message id="settings.shortcut.e">
        <source>E</source>
        <translation>E</translation>
    </message>
    <message id="settings.shortcut.edit">
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message id="settings.shortcut.escape">
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message id="settings.space_intercept.permission_hint_fmt">
        <source>Brevix needs %1 to see the space bar in Thunar.</source>
        <translation>Thunar でスペースキーを検知するには、Brevix に %1 が必要です。</translation>
    </message>
    <message id="settings.space_intercept.finding.accessibility_off">
        <source>Accessibility is off, so Brevix cannot see the space bar in Thunar.</source>
        <translation>アクセシビリティがオフのため、Brevix は Thunar でスペースキーを検知できません。</translation>
    </message>
    <message id="settings.space_intercept.finding.turn_on">
        <source>Turn On</source>
        <translation>オンにする</translation>
    </message>
    <message id="settings.space_intercept.finding.icon_view">
        <source>Thunar shows icons: use its list view.</source>
        <translation>Thunar がアイコン表示になっています。リスト表示を使ってください。</translation>
    </message>
    <message id="settings.space_intercept.finding.use_list_view">
        <source>Use List View</source>
        <translation>リスト表示を使う</translation>
    </message>
    <message id="settings.space_intercept.finding.not_found">
        <source>Open Thunar, so that Brevix can find it.</source>
        <translation>Brevix が Thunar を見つけられるよう、Thunar を開いてください。</translation>
    </message>
    <message id="settings.space_intercept.finding.open_thunar">
        <source>Open Thunar</source>
        <translation>Thunar を開く</translation>
    </message>
    <message id="settings.space_intercept.grant">
        <source>Set Up</source>
        <translation>設定</translation>
    </message>
    <message id="settings.space_intercept.tap_inactive">
        <source>The space bar is not being watched right now.</source>
        <translation>スペースキーは現在監視されていません。</translation>
    </message>
    <message id="settings.space_intercept.restart_tap">
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message id="settings.thunar.title">
        <source>Thunar</source>
        <translation>Thunar</translation>
    </message>
    <message id="settings.thunar.subtitle">
        <source>The space bar reads the selected file from Thunar's list view and the folder from the full path in its window title. Open Thunar windows take the title at their next folder change.</source>
        <translation>スペースキーは、Thunar のリスト表示から選択中のファイルを、ウィンドウタイトルのフルパスからフォルダーを読み取ります。開いている Thunar ウィンドウは、次にフォルダーを移動したときにタイトルが反映されます。</translation>
    </message>
    <message id="settings.thunar.apply">
        <source>Set Up Thunar</source>
        <translation>Thunar を設定</translation>
    </message>
    <message id="settings.thunar.done">
        <source>Set up</source>
        <translation>設定済み</translation>
    </message>
    <message id="settings.thunar.missing">
        <source>Thunar's settings cannot be read: xfconf-query is not installed.</source>
        <translation>Thunar の設定を読み込めません: xfconf-query がインストールされていません。</translation>
    </message>
    <message id="settings.general.appearance">
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message id="settings.general.behavior">
        <source>Behaviour</source>
        <translation>動作</translation>
    </message>
    <message id="settings.general.updates">
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message id="settings.appearance.title">
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message id="settings.appearance.subtitle">
        <source>Follow the desktop, or keep Brevix light or dark.</source>
        <translation>デスクトップに合わせるか、Brevix を常にライトまたはダークにします。</translation>
    </message>
    <message id="settings.language.title">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="settings.language.subtitle">
        <source>The language of menus and settings.</source>
        <translation>メニューと設定の言語です。</translation>
    </message>
    <message id="settings.language.relaunch_hint">
        <source>The new language takes effect when Brevix starts again.</source>
        <translation>新しい言語は Brevix の次回起動時に有効になります。</translation>
    </message>
    <message id="settings.language.relaunch_action">
        <source>Relaunch</source>
        <translation>再起動</translation>
    </message>
    <message id="settings.error.not_saved_fmt">
        <source>Settings could not be saved to %1. Changes last only until Brevix quits.</source>
        <translation>設定を %1 に保存できませんでした。変更は Brevix を終了するまでしか保持されません。</translation>
    </message>
    <message id="settings.notice.set_aside_fmt">
        <source>The settings file could not be read whole; it is kept as %1, and what could be read goes on.</source>
        <translation>設定ファイルを完全には読み込めませんでした。ファイルは %1 として保管され、読み込めた内容はそのまま使われます。</translation>
    </message>
    <message id="settings.launch_at_login.title">
        <source>Open at Login</source>
        <translation>ログイン時に開く</translation>
    </message>
    <message id="settings.launch_at_login.subtitle">
        <source>Start Brevix when you log in, so the space bar works in Thunar at once.</source>
        <translation>ログイン時に Brevix を起動し、Thunar ですぐにスペースキーを使えるようにします。</translation>
    </message>
    <message id="settings.launch_at_login.approval_hint">
        <source>Your desktop must allow Brevix to start at login.</source>
        <translation>ログイン時に Brevix を起動することをデスクトップで許可する必要があります。</translation>
    </message>
    <message id="settings.launch_at_login.open_login_items">
        <source>Show Entry</source>
        <translation>項目を表示</translation>
    </message>
    <message id="settings.updates.current_version_fmt">
        <source>Brevix %1</source>
        <translation>Brevix %1</translation>
    </message>
    <message id="settings.updates.status.up_to_date_fmt">
        <source>Up to date · checked at %1</source>
        <translation>最新の状態 · %1 に確認</translation>
    </message>
    <message id="settings.updates.status.available_fmt">
        <source>Version %1 is available.</source>
        <translation>バージョン %1 を入手できます。</translation>
    </message>
    <message id="settings.updates.status.ready_fmt">
        <source>Version %1 is ready to install.</source>
        <translation>バージョン %1 をインストールする準備ができました。</translation>
    </message>
    <message id="settings.updates.status.installing_fmt">
        <source>Installing version %1…</source>
        <translation>バージョン %1 をインストール中…</translation>
    </message>
    <message id="settings.updates.status.idle">
        <source>Not checked yet.</source>
        <translation>まだ確認していません。</translation>
    </message>
    <message id="settings.updates.status.checking">
        <source>Checking for updates…</source>
        <translation>アップデートを確認中…</translation>
    </message>
    <message id="settings.updates.action.check">
        <source>Check Now</source>
        <translation>今すぐ確認</translation>
    </message>
    <message id="settings.updates.action.checking">
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message id="settings.updates.action.install_fmt">
        <source>Install %1</source>
        <translation>%1 をインストール</translation>
    </message>
    <message id="settings.updates.auto_check.title">
        <source>Check Automatically</source>
        <translation>自動的に確認</translation>
    </message>
    <message id="settings.updates.auto_check.subtitle">
        <source>Look for a new version in the background, at most every fifteen minutes.</source>
        <translation>バックグラウンドで新しいバージョンを確認します (最短で 15 分ごと)。</translation>
    </message>
    <message id="update.move_apps.short">
        <source>Move Brevix to its installation folder to update it.</source>
        <translation>アップデートするには Brevix をインストールフォルダーに移動してください。</translation>
    </message>
    <message id="settings.general.reading">
        <source>Reading</source>
        <translation>閲覧</translation>
    </message>
    <message id="settings.general.support">
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message id="settings.hide_dock.title">
        <source>Hide from the Taskbar</source>
        <translation>タスクバーに表示しない</translation>
    </message>
    <message id="settings.hide_dock.subtitle">
        <source>Brevix keeps running in the status area without a taskbar entry.</source>
        <translation>Brevix はタスクバーに表示されずに、ステータスエリアで動作し続けます。</translation>
    </message>
    <message id="settings.reading.swiss">
        <source>Swiss</source>
        <translation>スイス</translation>
    </message>
    <message id="settings.reading.green">
        <source>Green</source>
        <translation>グリーン</translation>
    </message>
    <message id="settings.reading.decrease">
        <source>Smaller text</source>
        <translation>文字を小さく</translation>
    </message>
    <message id="settings.reading.increase">
        <source>Larger text</source>
        <translation>文字を大きく</translation>
    </message>
    <message id="feedback.settings.title">
        <source>Send Feedback</source>
        <translation>フィードバックを送信</translation>
    </message>
    <message id="feedback.settings.subtitle_fmt">
        <source>Write to %1 with ideas or problems.</source>
        <translation>アイデアや問題を %1 までお寄せください。</translation>
    </message>
    <message id="feedback.action.send">
        <source>Write</source>
        <translation>メールを書く</translation>
    </message>
    <message id="settings.website.title">
        <source>Web Site</source>
        <translation>ウェブサイト</translation>
    </message>
    <message id="settings.website.open">
        <source>Visit</source>
        <translation>開く</translation>
    </message>
</context>
</TS>
