<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="update.up_to_date.title">
        <source>You're up to date!</source>
        <translation>You're up to date!</translation>
    </message>
    <message id="update.up_to_date.message_fmt">
        <source>Brevix %1 is currently the newest version available.</source>
        <translation>Brevix %1 is currently the newest version available.</translation>
    </message>
    <message id="update.move_apps.title">
        <source>Brevix can't update itself here</source>
        <translation>Brevix can't update itself here</translation>
    </message>
    <message id="update.move_apps.message">
        <source>Brevix is installed in a folder you cannot write to, such as a system package. Update it with the package manager that installed it, or install a copy in a folder you own.</source>
        <translation>Brevix is installed in a folder you cannot write to, such as a system package. Update it with the package manager that installed it, or install a copy in a folder you own.</translation>
    </message>
    <message id="update.move_apps.open_folder">
        <source>Open Installation Folder</source>
        <translation>Open Installation Folder</translation>
    </message>
    <message id="action.settings">
        <source>Settings…</source>
        <translation>Settings…</translation>
    </message>
    <message id="menu.onboarding">
        <source>Welcome Tour…</source>
        <translation>Welcome Tour…</translation>
    </message>
    <message id="update.menu.check">
        <source>Check for Updates…</source>
        <translation>Check for Updates…</translation>
    </message>
    <message id="feedback.menu.title">
        <source>Send Feedback…</source>
        <translation>Send Feedback…</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Brevix</source>
        <translation>Quit Brevix</translation>
    </message>
    <message id="menu.file">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="menu.edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="action.open_file">
        <source>Open…</source>
        <translation>Open…</translation>
    </message>
    <message id="action.save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="action.save_as">
        <source>Save As…</source>
        <translation>Save As…</translation>
    </message>
    <message id="action.reveal_in_finder">
        <source>Show in Files</source>
        <translation>Show in Files</translation>
    </message>
    <message id="menu.close_window">
        <source>Close Window</source>
        <translation>Close Window</translation>
    </message>
    <message id="edit.undo">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="edit.redo">
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message id="edit.cut">
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message id="edit.copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="edit.paste">
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message id="edit.select_all">
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message id="update.menu.move_apps">
        <source>Update Brevix…</source>
        <translation>Update Brevix…</translation>
    </message>
    <message id="update.menu.retry_fmt">
        <source>Retry Update to %1</source>
        <translation>Retry Update to %1</translation>
    </message>
    <message id="update.menu.install_fmt">
        <source>Install Update %1</source>
        <translation>Install Update %1</translation>
    </message>
    <message id="menu.recent_files">
        <source>Recent Files</source>
        <translation>Recent Files</translation>
    </message>
    <message id="action.cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="update.progress.title">
        <source>Software Update</source>
        <translation>Software Update</translation>
    </message>
    <message id="update.progress.checking">
        <source>Checking for updates…</source>
        <translation>Checking for updates…</translation>
    </message>
    <message id="update.progress.downloading">
        <source>Downloading the update…</source>
        <translation>Downloading the update…</translation>
    </message>
    <message id="update.progress.extracting">
        <source>Checking and unpacking the update…</source>
        <translation>Checking and unpacking the update…</translation>
    </message>
    <message id="update.progress.installing">
        <source>Installing the update…</source>
        <translation>Installing the update…</translation>
    </message>
    <message id="update.progress.failed">
        <source>The update failed.</source>
        <translation>The update failed.</translation>
    </message>
</context>
</TS>
