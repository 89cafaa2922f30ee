<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.up_to_date.title">
        <source>You're up to date!</source>
        <translation>Alles auf dem neuesten Stand!</translation>
    </message>
    <message id="update.up_to_date.message_fmt">
        <source>Brevix %1 is currently the newest version available.</source>
        <translation>Brevix %1 ist derzeit die neueste verfügbare Version.</translation>
    </message>
    <message id="update.move_apps.title">
        <source>Brevix can't update itself here</source>
        <translation>Brevix kann sich hier nicht selbst aktualisieren</translation>
    </message>
    <message id="update.move_apps.message">
        <source>Brevix is installed in a folder you cannot write to, such as a system package. Update it with the package manager that installed it, or install a copy in a folder you own.</source>
        <translation>Brevix ist in einem Ordner installiert, in den Sie nicht schreiben können, etwa als Systempaket. Aktualisieren Sie es mit der Paketverwaltung, die es installiert hat, oder installieren Sie eine Kopie in einem eigenen Ordner.</translation>
    </message>
    <message id="update.move_apps.open_folder">
        <source>Open Installation Folder</source>
        <translation>Installationsordner öffnen</translation>
    </message>
    <message id="action.settings">
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message id="menu.onboarding">
        <source>Welcome Tour…</source>
        <translation>Einführungstour …</translation>
    </message>
    <message id="update.menu.check">
        <source>Check for Updates…</source>
        <translation>Nach Aktualisierungen suchen …</translation>
    </message>
    <message id="feedback.menu.title">
        <source>Send Feedback…</source>
        <translation>Rückmeldung senden …</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Brevix</source>
        <translation>Brevix beenden</translation>
    </message>
    <message id="menu.file">
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message id="menu.edit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="action.open_file">
        <source>Open…</source>
        <translation>Öffnen …</translation>
    </message>
    <message id="action.save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="action.save_as">
        <source>Save As…</source>
        <translation>Speichern unter …</translation>
    </message>
    <message id="action.reveal_in_finder">
        <source>Show in Files</source>
        <translation>In Dateien anzeigen</translation>
    </message>
    <message id="menu.close_window">
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message id="edit.undo">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="edit.redo">
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message id="edit.cut">
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message id="edit.copy">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="edit.paste">
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message id="edit.select_all">
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message id="update.menu.move_apps">
        <source>Update Brevix…</source>
        <translation>Brevix aktualisieren …</translation>
    </message>
    <message id="update.menu.retry_fmt">
        <source>Retry Update to %1</source>
        <translation>Aktualisierung auf %1 erneut versuchen</translation>
    </message>
    <message id="update.menu.install_fmt">
        <source>Install Update %1</source>
        <translation>Aktualisierung %1 installieren</translation>
    </message>
    <message id="menu.recent_files">
        <source>Recent Files</source>
        <translation>Zuletzt verwendete Dateien</translation>
    </message>
    <message id="action.cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="update.progress.title">
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message id="update.progress.checking">
        <source>Checking for updates…</source>
        <translation>Nach Aktualisierungen wird gesucht …</translation>
    </message>
    <message id="update.progress.downloading">
        <source>Downloading the update…</source>
        <translation>Aktualisierung wird heruntergeladen …</translation>
    </message>
    <message id="update.progress.extracting">
        <source>Checking and unpacking the update…</source>
        <translation>Aktualisierung wird geprüft und entpackt …</translation>
    </message>
    <message id="update.progress.installing">
        <source>Installing the update…</source>
        <translation>Aktualisierung wird installiert …</translation>
    </message>
    <message id="update.progress.failed">
        <source>The update failed.</source>
        <translation>Die Aktualisierung ist fehlgeschlagen.</translation>
    </message>
</context>
</TS>
