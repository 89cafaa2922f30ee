<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_glim.title">
        <source>Space Bar</source>
        <translation>空白鍵</translation>
    </message>
    <message id="settings.default_apps.title">
        <source>Default Apps</source>
        <translation>預設應用程式</translation>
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
        <translation>版本 %1</translation>
    </message>
    <message id="settings.default_apps.active_subtitle_fmt">
        <source>Brevix opens %1 of these groups with a double-click in Thunar.</source>
        <translation>在 Thunar 中按兩下時，Brevix 會開啟其中 %1 個群組。</translation>
    </message>
    <message id="settings.default_apps.subtitle_empty">
        <source>Choose which files a double-click in Thunar opens in Brevix.</source>
        <translation>選擇在 Thunar 中按兩下時要以 Brevix 開啟哪些檔案。</translation>
    </message>
    <message id="settings.set_recommended_default">
        <source>Set Recommended</source>
        <translation>設為建議值</translation>
    </message>
    <message id="settings.default_apps.recommended_title">
        <source>Recommended</source>
        <translation>建議</translation>
    </message>
    <message id="settings.default_apps.optional_title">
        <source>Optional</source>
        <translation>選用</translation>
    </message>
    <message id="settings.default_apps.optional_subtitle">
        <source>These kinds usually have an application of their own. Make Brevix their default only if you prefer it.</source>
        <translation>這些類型通常有各自的應用程式。只有在您偏好 Brevix 時才將它設為預設。</translation>
    </message>
    <message id="settings.is_default">
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message id="settings.set_default">
        <source>Set as Default</source>
        <translation>設為預設</translation>
    </message>
    <message id="settings.current_app_fmt">
        <source>Opens with %1</source>
        <translation>以 %1 開啟</translation>
    </message>
    <message id="settings.extensions.more_fmt">
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message id="settings.extensions.unclaimed_fmt">
        <source>Not claimed on this system: %1. The MIME database gives these extensions to other kinds of file, so they keep their own application.</source>
        <translation>在此系統上未被認領：%1。MIME 資料庫將這些副檔名指派給其他檔案類型，因此它們保留各自的應用程式。</translation>
    </message>
    <message id="settings.applying">
        <source>Applying…</source>
        <translation>正在套用…</translation>
    </message>
    <message id="settings.applied_success">
        <source>Default applications updated</source>
        <translation>預設應用程式已更新</translation>
    </message>
    <message id="settings.apply_incomplete">
        <source>Some groups still open with another application.</source>
        <translation>部分群組仍以其他應用程式開啟。</translation>
    </message>
    <message id="settings.space_intercept.subtitle">
        <source>Press the space bar in Thunar to preview the selected file.</source>
        <translation>在 Thunar 中按下空白鍵以預覽所選檔案。</translation>
    </message>
    <message id="settings.space_glim.section_title">
        <source>Space-Bar Preview</source>
        <translation>空白鍵預覽</translation>
    </message>
    <message id="settings.shortcut.space">
        <source>Space</source>
        <translation>空白鍵</translation>
    </message>
    <message id="settings.shortcut.toggle">
        <source>Preview</source>
        <translation>預覽</translation>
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
        <translation>編輯</translation>
    </message>
    <message id="settings.shortcut.escape">
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message id="settings.space_intercept.permission_hint_fmt">
        <source>Brevix needs %1 to see the space bar in Thunar.</source>
        <translation>Brevix 需要「%1」才能在 Thunar 中偵測空白鍵。</translation>
    </message>
    <message id="settings.space_intercept.finding.accessibility_off">
        <source>Accessibility is off, so Brevix cannot see the space bar in Thunar.</source>
        <translation>無障礙功能已關閉，因此 Brevix 無法在 Thunar 中偵測空白鍵。</translation>
    </message>
    <message id="settings.space_intercept.finding.turn_on">
        <source>Turn On</source>
        <translation>啟用</translation>
    </message>
    <message id="settings.space_intercept.finding.icon_view">
        <source>Thunar shows icons: use its list view.</source>
        <translation>Thunar 目前顯示圖示：請使用清單檢視。</translation>
    </message>
    <message id="settings.space_intercept.finding.use_list_view">
        <source>Use List View</source>
        <translation>使用清單檢視</translation>
    </message>
    <message id="settings.space_intercept.finding.not_found">
        <source>Open Thunar, so that Brevix can find it.</source>
        <translation>請開啟 Thunar，讓 Brevix 能找到它。</translation>
    </message>
    <message id="settings.space_intercept.finding.open_thunar">
        <source>Open Thunar</source>
        <translation>開啟 Thunar</translation>
    </message>
    <message id="settings.space_intercept.grant">
        <source>Set Up</source>
        <translation>設定</translation>
    </message>
    <message id="settings.space_intercept.tap_inactive">
        <source>The space bar is not being watched right now.</source>
        <translation>目前未監看空白鍵。</translation>
    </message>
    <message id="settings.space_intercept.restart_tap">
        <source>Restart</source>
        <translation>重新啟動</translation>
    </message>
    <message id="settings.thunar.title">
        <source>Thunar</source>
        <translation>Thunar</translation>
    </message>
    <message id="settings.thunar.subtitle">
        <source>The space bar reads the selected file from Thunar's list view and the folder from the full path in its window title. Open Thunar windows take the title at their next folder change.</source>
        <translation>空白鍵會從 Thunar 的清單檢視讀取所選檔案，並從視窗標題中的完整路徑讀取資料夾。已開啟的 Thunar 視窗會在下次切換資料夾時套用標題。</translation>
    </message>
    <message id="settings.thunar.apply">
        <source>Set Up Thunar</source>
        <translation>設定 Thunar</translation>
    </message>
    <message id="settings.thunar.done">
        <source>Set up</source>
        <translation>已設定</translation>
    </message>
    <message id="settings.thunar.missing">
        <source>Thunar's settings cannot be read: xfconf-query is not installed.</source>
        <translation>無法讀取 Thunar 的設定：未安裝 xfconf-query。</translation>
    </message>
    <message id="settings.general.appearance">
        <source>Appearance</source>
        <translation>外觀</translation>
    </message>
    <message id="settings.general.behavior">
        <source>Behaviour</source>
        <translation>行為</translation>
    </message>
    <message id="settings.general.updates">
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message id="settings.appearance.title">
        <source>Appearance</source>
        <translation>外觀</translation>
    </message>
    <message id="settings.appearance.subtitle">
        <source>Follow the desktop, or keep Brevix light or dark.</source>
        <translation>跟隨桌面，或讓 Brevix 固定使用淺色或深色。</translation>
    </message>
    <message id="settings.language.title">
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message id="settings.language.subtitle">
        <source>The language of menus and settings.</source>
        <translation>選單與設定所使用的語言。</translation>
    </message>
    <message id="settings.language.relaunch_hint">
        <source>The new language takes effect when Brevix starts again.</source>
        <translation>新語言將在 Brevix 下次啟動時生效。</translation>
    </message>
    <message id="settings.language.relaunch_action">
        <source>Relaunch</source>
        <translation>重新啟動</translation>
    </message>
    <message id="settings.error.not_saved_fmt">
        <source>Settings could not be saved to %1. Changes last only until Brevix quits.</source>
        <translation>無法將設定儲存至 %1。變更只會保留到 Brevix 結束為止。</translation>
    </message>
    <message id="settings.notice.set_aside_fmt">
        <source>The settings file could not be read whole; it is kept as %1, and what could be read goes on.</source>
        <translation>無法完整讀取設定檔；該檔案已保留為 %1，已讀取的部分會繼續使用。</translation>
    </message>
    <message id="settings.launch_at_login.title">
        <source>Open at Login</source>
        <translation>登入時開啟</translation>
    </message>
    <message id="settings.launch_at_login.subtitle">
        <source>Start Brevix when you log in, so the space bar works in Thunar at once.</source>
        <translation>登入時啟動 Brevix，讓空白鍵在 Thunar 中立即可用。</translation>
    </message>
    <message id="settings.launch_at_login.approval_hint">
        <source>Your desktop must allow Brevix to start at login.</source>
        <translation>您的桌面必須允許 Brevix 在登入時啟動。</translation>
    </message>
    <message id="settings.launch_at_login.open_login_items">
        <source>Show Entry</source>
        <translation>顯示項目</translation>
    </message>
    <message id="settings.updates.current_version_fmt">
        <source>Brevix %1</source>
        <translation>Brevix %1</translation>
    </message>
    <message id="settings.updates.status.up_to_date_fmt">
        <source>Up to date · checked at %1</source>
        <translation>已是最新版本 · 檢查於 %1</translation>
    </message>
    <message id="settings.updates.status.available_fmt">
        <source>Version %1 is available.</source>
        <translation>已有版本 %1 可用。</translation>
    </message>
    <message id="settings.updates.status.ready_fmt">
        <source>Version %1 is ready to install.</source>
        <translation>版本 %1 已可安裝。</translation>
    </message>
    <message id="settings.updates.status.installing_fmt">
        <source>Installing version %1…</source>
        <translation>正在安裝版本 %1…</translation>
    </message>
    <message id="settings.updates.status.idle">
        <source>Not checked yet.</source>
        <translation>尚未檢查。</translation>
    </message>
    <message id="settings.updates.status.checking">
        <source>Checking for updates…</source>
        <translation>正在檢查更新…</translation>
    </message>
    <message id="settings.updates.action.check">
        <source>Check Now</source>
        <translation>立即檢查</translation>
    </message>
    <message id="settings.updates.action.checking">
        <source>Checking…</source>
        <translation>正在檢查…</translation>
    </message>
    <message id="settings.updates.action.install_fmt">
        <source>Install %1</source>
        <translation>安裝 %1</translation>
    </message>
    <message id="settings.updates.auto_check.title">
        <source>Check Automatically</source>
        <translation>自動檢查</translation>
    </message>
    <message id="settings.updates.auto_check.subtitle">
        <source>Look for a new version in the background, at most every fifteen minutes.</source>
        <translation>在背景檢查新版本，最多每十五分鐘一次。</translation>
    </message>
    <message id="update.move_apps.short">
        <source>Move Brevix to its installation folder to update it.</source>
        <translation>請將 Brevix 移至其安裝資料夾以進行更新。</translation>
    </message>
    <message id="settings.general.reading">
        <source>Reading</source>
        <translation>閱讀</translation>
    </message>
    <message id="settings.general.support">
        <source>Support</source>
        <translation>支援</translation>
    </message>
    <message id="settings.hide_dock.title">
        <source>Hide from the Taskbar</source>
        <translation>從工作列隱藏</translation>
    </message>
    <message id="settings.hide_dock.subtitle">
        <source>Brevix keeps running in the status area without a taskbar entry.</source>
        <translation>Brevix 會在狀態區域中持續執行，不顯示工作列項目。</translation>
    </message>
    <message id="settings.reading.swiss">
        <source>Swiss</source>
        <translation>瑞士</translation>
    </message>
    <message id="settings.reading.green">
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message id="settings.reading.decrease">
        <source>Smaller text</source>
        <translation>縮小文字</translation>
    </message>
    <message id="settings.reading.increase">
        <source>Larger text</source>
        <translation>放大文字</translation>
    </message>
    <message id="feedback.settings.title">
        <source>Send Feedback</source>
        <translation>傳送意見回饋</translation>
    </message>
    <message id="feedback.settings.subtitle_fmt">
        <source>Write to %1 with ideas or problems.</source>
        <translation>如有想法或問題，請寫信至 %1。</translation>
    </message>
    <message id="feedback.action.send">
        <source>Write</source>
        <translation>寫信</translation>
    </message>
    <message id="settings.website.title">
        <source>Web Site</source>
        <translation>網站</translation>
    </message>
    <message id="settings.website.open">
        <source>Visit</source>
        <translation>前往</translation>
    </message>
</context>
</TS>
