<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.up_to_date.title">
        <source>You're up to date!</source>
        <translation>已是最新版本！</translation>
    </message>
    <message id="update.up_to_date.message_fmt">
        <source>Brevix %1 is currently the newest version available.</source>
        <translation>Brevix %1 是目前可用的最新版本。</translation>
    </message>
    <message id="update.move_apps.title">
        <source>Brevix can't update itself here</source>
        <translation>Brevix 無法在此處自行更新</translation>
    </message>
    <message id="update.move_apps.message">
        <source>Brevix is installed in a folder you cannot write to, such as a system package. Update it with the package manager that installed it, or install a copy in a folder you own.</source>
        <translation>Brevix 安裝在您無法寫入的資料夾中，例如系統套件。請使用安裝它的套件管理程式更新，或在您擁有的資料夾中安裝一份複本。</translation>
    </message>
    <message id="update.move_apps.open_folder">
        <source>Open Installation Folder</source>
        <translation>開啟安裝資料夾</translation>
    </message>
    <message id="action.settings">
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message id="menu.onboarding">
        <source>Welcome Tour…</source>
        <translation>歡迎導覽…</translation>
    </message>
    <message id="update.menu.check">
        <source>Check for Updates…</source>
        <translation>檢查更新…</translation>
    </message>
    <message id="feedback.menu.title">
        <source>Send Feedback…</source>
        <translation>傳送意見回饋…</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Brevix</source>
        <translation>結束 Brevix</translation>
    </message>
    <message id="menu.file">
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message id="menu.edit">
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message id="action.open_file">
        <source>Open…</source>
        <translation>開啟…</translation>
    </message>
    <message id="action.save">
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message id="action.save_as">
        <source>Save As…</source>
        <translation>另存新檔…</translation>
    </message>
    <message id="action.reveal_in_finder">
        <source>Show in Files</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message id="menu.close_window">
        <source>Close Window</source>
        <translation>關閉視窗</translation>
    </message>
    <message id="edit.undo">
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message id="edit.redo">
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message id="edit.cut">
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message id="edit.copy">
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message id="edit.paste">
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message id="edit.select_all">
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message id="update.menu.move_apps">
        <source>Update Brevix…</source>
        <translation>更新 Brevix…</translation>
    </message>
    <message id="update.menu.retry_fmt">
        <source>Retry Update to %1</source>
        <translation>重試更新至 %1</translation>
    </message>
    <message id="update.menu.install_fmt">
        <source>Install Update %1</source>
        <translation>安裝更新 %1</translation>
    </message>
    <message id="menu.recent_files">
        <source>Recent Files</source>
        <translation>最近使用的檔案</translation>
    </message>
    <message id="action.cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="update.progress.title">
        <source>Software Update</source>
        <translation>軟體更新</translation>
    </message>
    <message id="update.progress.checking">
        <source>Checking for updates…</source>
        <translation>正在檢查更新…</translation>
    </message>
    <message id="update.progress.downloading">
        <source>Downloading the update…</source>
        <translation>正在下載更新…</translation>
    </message>
    <message id="update.progress.extracting">
        <source>Checking and unpacking the update…</source>
        <translation>正在檢查並解開更新…</translation>
    </message>
    <message id="update.progress.installing">
        <source>Installing the update…</source>
        <translation>正在安裝更新…</translation>
    </message>
    <message id="update.progress.failed">
        <source>The update failed.</source>
        <translation>更新失敗。</translation>
    </message>
</context>
</TS>
