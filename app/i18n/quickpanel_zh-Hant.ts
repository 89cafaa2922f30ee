<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_intercept.needs_permission">
        <source>Needs setup</source>
        <translation>需要設定</translation>
    </message>
    <message id="settings.space_intercept.checking">
        <source>Checking…</source>
        <translation>正在檢查…</translation>
    </message>
    <message id="settings.space_intercept.active">
        <source>Active</source>
        <translation>已啟用</translation>
    </message>
    <message id="settings.space_intercept.off">
        <source>Off</source>
        <translation>已關閉</translation>
    </message>
    <message id="permission.pane.accessibility">
        <source>Accessibility</source>
        <translation>無障礙功能</translation>
    </message>
    <message id="permission.guide.header_title_fmt">
        <source>Set up %1</source>
        <translation>設定 %1</translation>
    </message>
    <message id="permission.guide.step1_fmt">
        <source>Open %1 in your desktop's settings and turn assistive technologies on.</source>
        <translation>在桌面設定中開啟「%1」，並啟用輔助技術。</translation>
    </message>
    <message id="permission.guide.step2">
        <source>Open folders in Thunar's list view, with the full path in the title.</source>
        <translation>在 Thunar 的清單檢視中開啟資料夾，並在標題中顯示完整路徑。</translation>
    </message>
    <message id="permission.guide.check.x11">
        <source>An X11 session (Wayland is not supported)</source>
        <translation>X11 工作階段（不支援 Wayland）</translation>
    </message>
    <message id="permission.guide.check.bus">
        <source>The accessibility bus is on</source>
        <translation>無障礙匯流排已啟用</translation>
    </message>
    <message id="permission.guide.check.bus_action">
        <source>Turn on</source>
        <translation>啟用</translation>
    </message>
    <message id="permission.guide.check.thunar">
        <source>Thunar opens folders in the list view, with the full path in the title</source>
        <translation>Thunar 以清單檢視開啟資料夾，並在標題中顯示完整路徑</translation>
    </message>
    <message id="permission.guide.check.thunar_action">
        <source>Set up Thunar</source>
        <translation>設定 Thunar</translation>
    </message>
    <message id="permission.guide.check.thunar_failed">
        <source>Thunar's settings could not be changed (is xfconf-query installed?).</source>
        <translation>無法變更 Thunar 的設定（是否已安裝 xfconf-query？）。</translation>
    </message>
    <message id="permission.guide.check.thunar_restore_failed">
        <source>The list view stays set, but the full path could not be set.</source>
        <translation>已設定清單檢視，但無法設定完整路徑。</translation>
    </message>
    <message id="permission.guide.reopen">
        <source>Open settings again</source>
        <translation>再次開啟設定</translation>
    </message>
    <message id="permission.guide.got_it">
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message id="permission.guide.granted_title">
        <source>All set</source>
        <translation>一切就緒</translation>
    </message>
    <message id="permission.guide.granted_subtitle">
        <source>The space bar now previews files in Thunar.</source>
        <translation>現在在 Thunar 中按下空白鍵即可預覽檔案。</translation>
    </message>
    <message id="permission.files.guide.header">
        <source>Allow access to the folder</source>
        <translation>允許存取資料夾</translation>
    </message>
    <message id="permission.files.guide.refused">
        <source>Brevix was refused permission to read this folder.</source>
        <translation>Brevix 讀取此資料夾的權限遭到拒絕。</translation>
    </message>
    <message id="permission.files.guide.sample_folder">
        <source>Documents</source>
        <translation>文件</translation>
    </message>
    <message id="permission.files.guide.step1">
        <source>Open the folder's permissions in the file manager.</source>
        <translation>在檔案管理員中開啟資料夾的權限設定。</translation>
    </message>
    <message id="permission.files.guide.step2_fmt">
        <source>Give your user read access to “%1”.</source>
        <translation>授予您的使用者「%1」的讀取權限。</translation>
    </message>
    <message id="permission.files.guide.step2_generic">
        <source>Give your user read access to the folder.</source>
        <translation>授予您的使用者此資料夾的讀取權限。</translation>
    </message>
    <message id="permission.files.guide.granted_title">
        <source>Access granted</source>
        <translation>已授予存取權</translation>
    </message>
    <message id="permission.files.guide.granted_subtitle">
        <source>Brevix can read the file now.</source>
        <translation>Brevix 現在可以讀取檔案了。</translation>
    </message>
</context>
</TS>
