<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_glim.title">
        <source>Space Bar</source>
        <translation>空格键</translation>
    </message>
    <message id="settings.default_apps.title">
        <source>Default Apps</source>
        <translation>默认应用</translation>
    </message>
    <message id="settings.general.title">
        <source>General</source>
        <translation>常规</translation>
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
        <translation>在 Thunar 中双击时，Brevix 会打开其中 %1 组。</translation>
    </message>
    <message id="settings.default_apps.subtitle_empty">
        <source>Choose which files a double-click in Thunar opens in Brevix.</source>
        <translation>选择在 Thunar 中双击时用 Brevix 打开哪些文件。</translation>
    </message>
    <message id="settings.set_recommended_default">
        <source>Set Recommended</source>
        <translation>设为推荐</translation>
    </message>
    <message id="settings.default_apps.recommended_title">
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
    <message id="settings.default_apps.optional_title">
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message id="settings.default_apps.optional_subtitle">
        <source>These kinds usually have an application of their own. Make Brevix their default only if you prefer it.</source>
        <translation>这些类型通常有各自的应用程序。只有在您更喜欢 Brevix 时才将其设为默认。</translation>
    </message>
    <message id="settings.is_default">
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message id="settings.set_default">
        <source>Set as Default</source>
        <translation>设为默认</translation>
    </message>
    <message id="settings.current_app_fmt">
        <source>Opens with %1</source>
        <translation>使用 %1 打开</translation>
    </message>
    <message id="settings.extensions.more_fmt">
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message id="settings.extensions.unclaimed_fmt">
        <source>Not claimed on this system: %1. The MIME database gives these extensions to other kinds of file, so they keep their own application.</source>
        <translation>在此系统上未被认领：%1。MIME 数据库将这些扩展名分配给了其他文件类型，因此它们保留各自的应用程序。</translation>
    </message>
    <message id="settings.applying">
        <source>Applying…</source>
        <translation>正在应用…</translation>
    </message>
    <message id="settings.applied_success">
        <source>Default applications updated</source>
        <translation>默认应用程序已更新</translation>
    </message>
    <message id="settings.apply_incomplete">
        <source>Some groups still open with another application.</source>
        <translation>部分组仍使用其他应用程序打开。</translation>
    </message>
    <message id="settings.space_intercept.subtitle">
        <source>Press the space bar in Thunar to preview the selected file.</source>
        <translation>在 Thunar 中按空格键预览所选文件。</translation>
    </message>
    <message id="settings.space_glim.section_title">
        <source>Space-Bar Preview</source>
        <translation>空格键预览</translation>
    </message>
    <message id="settings.shortcut.space">
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message id="settings.shortcut.toggle">
        <source>Preview</source>
        <translation>预览</translation>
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
        <translation>移动</translation>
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
        <translation>编辑</translation>
    </message>
    <message id="settings.shortcut.escape">
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message id="settings.space_intercept.permission_hint_fmt">
        <source>Brevix needs %1 to see the space bar in Thunar.</source>
        <translation>Brevix 需要%1才能在 Thunar 中检测空格键。</translation>
    </message>
    <message id="settings.space_intercept.finding.accessibility_off">
        <source>Accessibility is off, so Brevix cannot see the space bar in Thunar.</source>
        <translation>辅助功能已关闭，因此 Brevix 无法在 Thunar 中检测空格键。</translation>
    </message>
    <message id="settings.space_intercept.finding.turn_on">
        <source>Turn On</source>
        <translation>开启</translation>
    </message>
    <message id="settings.space_intercept.finding.icon_view">
        <source>Thunar shows icons: use its list view.</source>
        <translation>Thunar 当前显示图标：请使用列表视图。</translation>
    </message>
    <message id="settings.space_intercept.finding.use_list_view">
        <source>Use List View</source>
        <translation>使用列表视图</translation>
    </message>
    <message id="settings.space_intercept.finding.not_found">
        <source>Open Thunar, so that Brevix can find it.</source>
        <translation>请打开 Thunar，以便 Brevix 找到它。</translation>
    </message>
    <message id="settings.space_intercept.finding.open_thunar">
        <source>Open Thunar</source>
        <translation>打开 Thunar</translation>
    </message>
    <message id="settings.space_intercept.grant">
        <source>Set Up</source>
        <translation>设置</translation>
    </message>
    <message id="settings.space_intercept.tap_inactive">
        <source>The space bar is not being watched right now.</source>
        <translation>当前未监视空格键。</translation>
    </message>
    <message id="settings.space_intercept.restart_tap">
        <source>Restart</source>
        <translation>重新启动</translation>
    </message>
    <message id="settings.thunar.title">
        <source>Thunar</source>
        <translation>Thunar</translation>
    </message>
    <message id="settings.thunar.subtitle">
        <source>The space bar reads the selected file from Thunar's list view and the folder from the full path in its window title. Open Thunar windows take the title at their next folder change.</source>
        <translation>空格键从 Thunar 的列表视图读取所选文件，并从窗口标题中的完整路径读取文件夹。已打开的 Thunar 窗口会在下次切换文件夹时更新标题。</translation>
    </message>
    <message id="settings.thunar.apply">
        <source>Set Up Thunar</source>
        <translation>设置 Thunar</translation>
    </message>
    <message id="settings.thunar.done">
        <source>Set up</source>
        <translation>已设置</translation>
    </message>
    <message id="settings.thunar.missing">
        <source>Thunar's settings cannot be read: xfconf-query is not installed.</source>
        <translation>无法读取 Thunar 的设置：未安装 xfconf-query。</translation>
    </message>
    <message id="settings.general.appearance">
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message id="settings.general.behavior">
        <source>Behaviour</source>
        <translation>行为</translation>
    </message>
    <message id="settings.general.updates">
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message id="settings.appearance.title">
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message id="settings.appearance.subtitle">
        <source>Follow the desktop, or keep Brevix light or dark.</source>
        <translation>跟随桌面，或让 Brevix 始终保持浅色或深色。</translation>
    </message>
    <message id="settings.language.title">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="settings.language.subtitle">
        <source>The language of menus and settings.</source>
        <translation>菜单和设置使用的语言。</translation>
    </message>
    <message id="settings.language.relaunch_hint">
        <source>The new language takes effect when Brevix starts again.</source>
        <translation>新语言将在 Brevix 下次启动时生效。</translation>
    </message>
    <message id="settings.language.relaunch_action">
        <source>Relaunch</source>
        <translation>重新启动</translation>
    </message>
    <message id="settings.error.not_saved_fmt">
        <source>Settings could not be saved to %1. Changes last only until Brevix quits.</source>
        <translation>无法将设置保存到 %1。更改仅在 Brevix 退出前有效。</translation>
    </message>
    <message id="settings.notice.set_aside_fmt">
        <source>The settings file could not be read whole; it is kept as %1, and what could be read goes on.</source>
        <translation>无法完整读取设置文件；该文件已保留为 %1，已读取的部分继续生效。</translation>
    </message>
    <message id="settings.launch_at_login.title">
        <source>Open at Login</source>
        <translation>登录时打开</translation>
    </message>
    <message id="settings.launch_at_login.subtitle">
        <source>Start Brevix when you log in, so the space bar works in Thunar at once.</source>
        <translation>登录时启动 Brevix，使空格键在 Thunar 中立即可用。</translation>
    </message>
    <message id="settings.launch_at_login.approval_hint">
        <source>Your desktop must allow Brevix to start at login.</source>
        <translation>您的桌面必须允许 Brevix 在登录时启动。</translation>
    </message>
    <message id="settings.launch_at_login.open_login_items">
        <source>Show Entry</source>
        <translation>显示条目</translation>
    </message>
    <message id="settings.updates.current_version_fmt">
        <source>Brevix %1</source>
        <translation>Brevix %1</translation>
    </message>
    <message id="settings.updates.status.up_to_date_fmt">
        <source>Up to date · checked at %1</source>
        <translation>已是最新 · 检查于 %1</translation>
    </message>
    <message id="settings.updates.status.available_fmt">
        <source>Version %1 is available.</source>
        <translation>版本 %1 可用。</translation>
    </message>
    <message id="settings.updates.status.ready_fmt">
        <source>Version %1 is ready to install.</source>
        <translation>版本 %1 已可安装。</translation>
    </message>
    <message id="settings.updates.status.installing_fmt">
        <source>Installing version %1…</source>
        <translation>正在安装版本 %1…</translation>
    </message>
    <message id="settings.updates.status.idle">
        <source>Not checked yet.</source>
        <translation>尚未检查。</translation>
    </message>
    <message id="settings.updates.status.checking">
        <source>Checking for updates…</source>
        <translation>正在检查更新…</translation>
    </message>
    <message id="settings.updates.action.check">
        <source>Check Now</source>
        <translation>立即检查</translation>
    </message>
    <message id="settings.updates.action.checking">
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message id="settings.updates.action.install_fmt">
        <source>Install %1</source>
        <translation>安装 %1</translation>
    </message>
    <message id="settings.updates.auto_check.title">
        <source>Check Automatically</source>
        <translation>自动检查</translation>
    </message>
    <message id="settings.updates.auto_check.subtitle">
        <source>Look for a new version in the background, at most every fifteen minutes.</source>
        <translation>在后台检查新版本，最多每十五分钟一次。</translation>
    </message>
    <message id="update.move_apps.short">
        <source>Move Brevix to its installation folder to update it.</source>
        <translation>将 Brevix 移到其安装文件夹以进行更新。</translation>
    </message>
    <message id="settings.general.reading">
        <source>Reading</source>
        <translation>阅读</translation>
    </message>
    <message id="settings.general.support">
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message id="settings.hide_dock.title">
        <source>Hide from the Taskbar</source>
        <translation>从任务栏隐藏</translation>
    </message>
    <message id="settings.hide_dock.subtitle">
        <source>Brevix keeps running in the status area without a taskbar entry.</source>
        <translation>Brevix 在状态区域中继续运行，不显示任务栏条目。</translation>
    </message>
    <message id="settings.reading.swiss">
        <source>Swiss</source>
        <translation>瑞士</translation>
    </message>
    <message id="settings.reading.green">
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message id="settings.reading.decrease">
        <source>Smaller text</source>
        <translation>缩小文字</translation>
    </message>
    <message id="settings.reading.increase">
        <source>Larger text</source>
        <translation>放大文字</translation>
    </message>
    <message id="feedback.settings.title">
        <source>Send Feedback</source>
        <translation>发送反馈</translation>
    </message>
    <message id="feedback.settings.subtitle_fmt">
        <source>Write to %1 with ideas or problems.</source>
        <translation>如有想法或问题，请写信至 %1。</translation>
    </message>
    <message id="feedback.action.send">
        <source>Write</source>
        <translation>写信</translation>
    </message>
    <message id="settings.website.title">
        <source>Web Site</source>
        <translation>网站</translation>
    </message>
    <message id="settings.website.open">
        <source>Visit</source>
        <translation>访问</translation>
    </message>
</context>
</TS>
