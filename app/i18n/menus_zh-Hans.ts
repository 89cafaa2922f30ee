<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.up_to_date.title">
        <source>You're up to date!</source>
        <translation>已是最新版本！</translation>
    </message>
    <message id="update.up_to_date.message_fmt">
        <source>Brevix %1 is currently the newest version available.</source>
        <translation>Brevix %1 是当前可用的最新版本。</translation>
    </message>
    <message id="update.move_apps.title">
        <source>Brevix can't update itself here</source>
        <translation>Brevix 无法在此处自行更新</translation>
    </message>
    <message id="update.move_apps.message">
        <source>Brevix is installed in a folder you cannot write to, such as a system package. Update it with the package manager that installed it, or install a copy in a folder you own.</source>
        <translation>Brevix 安装在您无法写入的文件夹中（例如系统软件包）。请使用安装它的软件包管理器进行更新，或在您拥有的文件夹中安装一份副本。</translation>
    </message>
    <message id="update.move_apps.open_folder">
        <source>Open Installation Folder</source>
        <translation>打开安装文件夹</translation>
    </message>
    <message id="action.settings">
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message id="menu.onboarding">
        <source>Welcome Tour…</source>
        <translation>欢迎导览…</translation>
    </message>
    <message id="update.menu.check">
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message id="feedback.menu.title">
        <source>Send Feedback…</source>
        <translation>发送反馈…</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Brevix</source>
        <translation>退出 Brevix</translation>
    </message>
    <message id="menu.file">
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message id="menu.edit">
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message id="action.open_file">
        <source>Open…</source>
        <translation>打开…</translation>
    </message>
    <message id="action.save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="action.save_as">
        <source>Save As…</source>
        <translation>另存为…</translation>
    </message>
    <message id="action.reveal_in_finder">
        <source>Show in Files</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message id="menu.close_window">
        <source>Close Window</source>
        <translation>关闭窗口</translation>
    </message>
    <message id="edit.undo">
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message id="edit.redo">
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message id="edit.cut">
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message id="edit.copy">
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message id="edit.paste">
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message id="edit.select_all">
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message id="update.menu.move_apps">
        <source>Update Brevix…</source>
        <translation>更新 Brevix…</translation>
    </message>
    <message id="update.menu.retry_fmt">
        <source>Retry Update to %1</source>
        <translation>重试更新到 %1</translation>
    </message>
    <message id="update.menu.install_fmt">
        <source>Install Update %1</source>
        <translation>安装更新 %1</translation>
    </message>
    <message id="menu.recent_files">
        <source>Recent Files</source>
        <translation>最近的文件</translation>
    </message>
    <message id="action.cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="update.progress.title">
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message id="update.progress.checking">
        <source>Checking for updates…</source>
        <translation>正在检查更新…</translation>
    </message>
    <message id="update.progress.downloading">
        <source>Downloading the update…</source>
        <translation>正在下载更新…</translation>
    </message>
    <message id="update.progress.extracting">
        <source>Checking and unpacking the update…</source>
        <translation>正在校验并解压更新…</translation>
    </message>
    <message id="update.progress.installing">
        <source>Installing the update…</source>
        <translation>正在安装更新…</translation>
    </message>
    <message id="update.progress.failed">
        <source>The update failed.</source>
        <translation>更新失败。</translation>
    </message>
</context>
</TS>
