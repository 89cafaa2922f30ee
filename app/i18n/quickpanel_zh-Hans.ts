<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_intercept.needs_permission">
        <source>Needs setup</source>
        <translation>需要设置</translation>
    </message>
    <message id="settings.space_intercept.checking">
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message id="settings.space_intercept.active">
        <source>Active</source>
        <translation>已启用</translation>
    </message>
    <message id="settings.space_intercept.off">
        <source>Off</source>
        <translation>已关闭</translation>
    </message>
    <message id="permission.pane.accessibility">
        <source>Accessibility</source>
        <translation>辅助功能</translation>
    </message>
    <message id="permission.guide.header_title_fmt">
        <source>Set up %1</source>
        <translation>设置 %1</translation>
    </message>
    <message id="permission.guide.step1_fmt">
        <source>Open %1 in your desktop's settings and turn assistive technologies on.</source>
        <translation>在桌面设置中打开%1，并开启辅助技术。</translation>
    </message>
    <message id="permission.guide.step2">
        <source>Open folders in Thunar's list view, with the full path in the title.</source>
        <translation>在 Thunar 的列表视图中打开文件夹，并在标题中显示完整路径。</translation>
    </message>
    <message id="permission.guide.check.x11">
        <source>An X11 session (Wayland is not supported)</source>
        <translation>X11 会话（不支持 Wayland）</translation>
    </message>
    <message id="permission.guide.check.bus">
        <source>The accessibility bus is on</source>
        <translation>辅助功能总线已开启</translation>
    </message>
    <message id="permission.guide.check.bus_action">
        <source>Turn on</source>
        <translation>开启</translation>
    </message>
    <message id="permission.guide.check.thunar">
        <source>Thunar opens folders in the list view, with the full path in the title</source>
        <translation>Thunar 以列表视图打开文件夹，并在标题中显示完整路径</translation>
    </message>
    <message id="permission.guide.check.thunar_action">
        <source>Set up Thunar</source>
        <translation>设置 Thunar</translation>
    </message>
    <message id="permission.guide.check.thunar_failed">
        <source>Thunar's settings could not be changed (is xfconf-query installed?).</source>
        <translation>无法更改 Thunar 的设置（是否已安装 xfconf-query？）。</translation>
    </message>
    <message id="permission.guide.check.thunar_restore_failed">
        <source>The list view stays set, but the full path could not be set.</source>
        <translation>列表视图已设置，但无法设置完整路径。</translation>
    </message>
    <message id="permission.guide.reopen">
        <source>Open settings again</source>
        <translation>再次打开设置</translation>
    </message>
    <message id="permission.guide.got_it">
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message id="permission.guide.granted_title">
        <source>All set</source>
        <translation>全部就绪</translation>
    </message>
    <message id="permission.guide.granted_subtitle">
        <source>The space bar now previews files in Thunar.</source>
        <translation>现在在 Thunar 中按空格键即可预览文件。</translation>
    </message>
    <message id="permission.files.guide.header">
        <source>Allow access to the folder</source>
        <translation>允许访问文件夹</translation>
    </message>
    <message id="permission.files.guide.refused">
        <source>Brevix was refused permission to read this folder.</source>
        <translation>Brevix 读取此文件夹的权限被拒绝。</translation>
    </message>
    <message id="permission.files.guide.sample_folder">
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message id="permission.files.guide.step1">
        <source>Open the folder's permissions in the file manager.</source>
        <translation>在文件管理器中打开该文件夹的权限设置。</translation>
    </message>
    <message id="permission.files.guide.step2_fmt">
        <source>Give your user read access to “%1”.</source>
        <translation>授予您的用户对“%1”的读取权限。</translation>
    </message>
    <message id="permission.files.guide.step2_generic">
        <source>Give your user read access to the folder.</source>
        <translation>授予您的用户对该文件夹的读取权限。</translation>
    </message>
    <message id="permission.files.guide.granted_title">
        <source>Access granted</source>
        <translation>已授予访问权限</translation>
    </message>
    <message id="permission.files.guide.granted_subtitle">
        <source>Brevix can read the file now.</source>
        <translation>Brevix 现在可以读取该文件了。</translation>
    </message>
</context>
</TS>
