<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="settings.space_glim.title">
        <source>Space Bar</source>
        <translation>Space Bar</translation>
    </message>
    <message id="settings.default_apps.title">
        <source>Default Apps</source>
        <translation>Default Apps</translation>
    </message>
    <message id="settings.general.title">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="settings.default_apps.active_badge_fmt">
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message id="settings.version_fmt">
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message id="settings.default_apps.active_subtitle_fmt">
        <source>Brevix opens %1 of these groups with a double-click in Thunar.</source>
        <translation>Brevix opens %1 of these groups with a double-click in Thunar.</translation>
    </message>
    <message id="settings.default_apps.subtitle_empty">
        <source>Choose which files a double-click in Thunar opens in Brevix.</source>
        <translation>Choose which files a double-click in Thunar opens in Brevix.</translation>
    </message>
    <message id="settings.set_recommended_default">
        <source>Set Recommended</source>
        <translation>Set Recommended</translation>
    </message>
    <message id="settings.default_apps.recommended_title">
        <source>Recommended</source>
        <translation>Recommended</translation>
    </message>
    <message id="settings.default_apps.optional_title">
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message id="settings.default_apps.optional_subtitle">
        <source>These kinds usually have an application of their own. Make Brevix their default only if you prefer it.</source>
        <translation>These kinds usually have an application of their own. Make Brevix their default only if you prefer it.</translation>
    </message>
    <message id="settings.is_default">
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message id="settings.set_default">
        <source>Set as Default</source>
        <translation>Set as Default</translation>
    </message>
    <message id="settings.current_app_fmt">
        <source>Opens with %1</source>
        <translation>Opens with %1</translation>
    </message>
    <message id="settings.extensions.more_fmt">
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message id="settings.extensions.unclaimed_fmt">
        <source>Not claimed on this system: %1. The MIME database gives these extensions to other kinds of file, so they keep their own application.</source>
        <translation>Not claimed on this system: %1. The MIME database gives these extensions to other kinds of file, so they keep their own application.</translation>
    </message>
    <message id="settings.applying">
        <source>Applying…</source>
        <translation>Applying…</translation>
    </message>
    <message id="settings.applied_success">
        <source>Default applications updated</source>
        <translation>Default applications updated</translation>
    </message>
    <message id="settings.apply_incomplete">
        <source>Some groups still open with another application.</source>
        <translation>Some groups still open with another application.</translation>
    </message>
    <message id="settings.space_intercept.subtitle">
        <source>Press the space bar in Thunar to preview the selected file.</source>
        <translation>Press the space bar in Thunar to preview the selected file.</translation>
    </message>
    <message id="settings.space_glim.section_title">
        <source>Space-Bar Preview</source>
        <translation>Space-Bar Preview</translation>
    </message>
    <message id="settings.shortcut.space">
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message id="settings.shortcut.toggle">
        <source>Preview</source>
        <translation>Preview</translation>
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
        <translation>Move</translation>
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
        <translation>Edit</translation>
    </message>
    <message id="settings.shortcut.escape">
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message id="settings.space_intercept.permission_hint_fmt">
        <source>Brevix needs %1 to see the space bar in Thunar.</source>
        <translation>Brevix needs %1 to see the space bar in Thunar.</translation>
    </message>
    <message id="settings.space_intercept.finding.accessibility_off">
        <source>Accessibility is off, so Brevix cannot see the space bar in Thunar.</source>
        <translation>Accessibility is off, so Brevix cannot see the space bar in Thunar.</translation>
    </message>
    <message id="settings.space_intercept.finding.turn_on">
        <source>Turn On</source>
        <translation>Turn On</translation>
    </message>
    <message id="settings.space_intercept.finding.icon_view">
        <source>Thunar shows icons: use its list view.</source>
        <translation>Thunar shows icons: use its list view.</translation>
    </message>
    <message id="settings.space_intercept.finding.use_list_view">
        <source>Use List View</source>
        <translation>Use List View</translation>
    </message>
    <message id="settings.space_intercept.finding.not_found">
        <source>Open Thunar, so that Brevix can find it.</source>
        <translation>Open Thunar, so that Brevix can find it.</translation>
    </message>
    <message id="settings.space_intercept.finding.open_thunar">
        <source>Open Thunar</source>
        <translation>Open Thunar</translation>
    </message>
    <message id="settings.space_intercept.grant">
        <source>Set Up</source>
        <translation>Set Up</translation>
    </message>
    <message id="settings.space_intercept.tap_inactive">
        <source>The space bar is not being watched right now.</source>
        <translation>The space bar is not being watched right now.</translation>
    </message>
    <message id="settings.space_intercept.restart_tap">
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message id="settings.thunar.title">
        <source>Thunar</source>
        <translation>Thunar</translation>
    </message>
    <message id="settings.thunar.subtitle">
        <source>The space bar reads the selected file from Thunar's list view and the folder from the full path in its window title. Open Thunar windows take the title at their next folder change.</source>
        <translation>The space bar reads the selected file from Thunar's list view and the folder from the full path in its window title. Open Thunar windows take the title at their next folder change.</translation>
    </message>
    <message id="settings.thunar.apply">
        <source>Set Up Thunar</source>
        <translation>Set Up Thunar</translation>
    </message>
    <message id="settings.thunar.done">
        <source>Set up</source>
        <translation>Set up</translation>
    </message>
    <message id="settings.thunar.missing">
        <source>Thunar's settings cannot be read: xfconf-query is not installed.</source>
        <translation>Thunar's settings cannot be read: xfconf-query is not installed.</translation>
    </message>
    <message id="settings.general.appearance">
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message id="settings.general.behavior">
        <source>Behaviour</source>
        <translation>Behaviour</translation>
    </message>
    <message id="settings.general.updates">
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message id="settings.appearance.title">
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message id="settings.appearance.subtitle">
        <source>Follow the desktop, or keep Brevix light or dark.</source>
        <translation>Follow the desktop, or keep Brevix light or dark.</translation>
    </message>
    <message id="settings.language.title">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="settings.language.subtitle">
        <source>The language of menus and settings.</source>
        <translation>The language of menus and settings.</translation>
    </message>
    <message id="settings.language.relaunch_hint">
        <source>The new language takes effect when Brevix starts again.</source>
        <translation>The new language takes effect when Brevix starts again.</translation>
    </message>
    <message id="settings.language.relaunch_action">
        <source>Relaunch</source>
        <translation>Relaunch</translation>
    </message>
    <message id="settings.error.not_saved_fmt">
        <source>Settings could not be saved to %1. Changes last only until Brevix quits.</source>
        <translation>Settings could not be saved to %1. Changes last only until Brevix quits.</translation>
    </message>
    <message id="settings.notice.set_aside_fmt">
        <source>The settings file could not be read whole; it is kept as %1, and what could be read goes on.</source>
        <translation>The settings file could not be read whole; it is kept as %1, and what could be read goes on.</translation>
    </message>
    <message id="settings.launch_at_login.title">
        <source>Open at Login</source>
        <translation>Open at Login</translation>
    </message>
    <message id="settings.launch_at_login.subtitle">
        <source>Start Brevix when you log in, so the space bar works in Thunar at once.</source>
        <translation>Start Brevix when you log in, so the space bar works in Thunar at once.</translation>
    </message>
    <message id="settings.launch_at_login.approval_hint">
        <source>Your desktop must allow Brevix to start at login.</source>
        <translation>Your desktop must allow Brevix to start at login.</translation>
    </message>
    <message id="settings.launch_at_login.open_login_items">
        <source>Show Entry</source>
        <translation>Show Entry</translation>
    </message>
    <message id="settings.updates.current_version_fmt">
        <source>Brevix %1</source>
        <translation>Brevix %1</translation>
    </message>
    <message id="settings.updates.status.up_to_date_fmt">
        <source>Up to date · checked at %1</source>
        <translation>Up to date · checked at %1</translation>
    </message>
    <message id="settings.updates.status.available_fmt">
        <source>Version %1 is available.</source>
        <translation>Version %1 is available.</translation>
    </message>
    <message id="settings.updates.status.ready_fmt">
        <source>Version %1 is ready to install.</source>
        <translation>Version %1 is ready to install.</translation>
    </message>
    <message id="settings.updates.status.installing_fmt">
        <source>Installing version %1…</source>
        <translation>Installing version %1…</translation>
    </message>
    <message id="settings.updates.status.idle">
        <source>Not checked yet.</source>
        <translation>Not checked yet.</translation>
    </message>
    <message id="settings.updates.status.checking">
        <source>Checking for updates…</source>
        <translation>Checking for updates…</translation>
    </message>
    <message id="settings.updates.action.check">
        <source>Check Now</source>
        <translation>Check Now</translation>
    </message>
    <message id="settings.updates.action.checking">
        <source>Checking…</source>
        <translation>Checking…</translation>
    </message>
    <message id="settings.updates.action.install_fmt">
        <source>Install %1</source>
        <translation>Install %1</translation>
    </message>
    <message id="settings.updates.auto_check.title">
        <source>Check Automatically</source>
        <translation>Check Automatically</translation>
    </message>
    <message id="settings.updates.auto_check.subtitle">
        <source>Look for a new version in the background, at most every fifteen minutes.</source>
        <translation>Look for a new version in the background, at most every fifteen minutes.</translation>
    </message>
    <message id="update.move_apps.short">
        <source>Move Brevix to its installation folder to update it.</source>
        <translation>Move Brevix to its installation folder to update it.</translation>
    </message>
    <message id="settings.general.reading">
        <source>Reading</source>
        <translation>Reading</translation>
    </message>
    <message id="settings.general.support">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="settings.hide_dock.title">
        <source>Hide from the Taskbar</source>
        <translation>Hide from the Taskbar</translation>
    </message>
    <message id="settings.hide_dock.subtitle">
        <source>Brevix keeps running in the status area without a taskbar entry.</source>
        <translation>Brevix keeps running in the status area without a taskbar entry.</translation>
    </message>
    <message id="settings.reading.swiss">
        <source>Swiss</source>
        <translation>Swiss</translation>
    </message>
    <message id="settings.reading.green">
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message id="settings.reading.decrease">
        <source>Smaller text</source>
        <translation>Smaller text</translation>
    </message>
    <message id="settings.reading.increase">
        <source>Larger text</source>
        <translation>Larger text</translation>
    </message>
    <message id="feedback.settings.title">
        <source>Send Feedback</source>
        <translation>Send Feedback</translation>
    </message>
    <message id="feedback.settings.subtitle_fmt">
        <source>Write to %1 with ideas or problems.</source>
        <translation>Write to %1 with ideas or problems.</translation>
    </message>
    <message id="feedback.action.send">
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message id="settings.website.title">
        <source>Web Site</source>
        <translation>Web Site</translation>
    </message>
    <message id="settings.website.open">
        <source>Visit</source>
        <translation>Visit</translation>
    </message>
</context>
</TS>
