<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.up_to_date.title">
        <source>You're up to date!</source>
        <translation>Masz najnowszą wersję!</translation>
    </message>
    <message id="update.up_to_date.message_fmt">
        <source>Brevix %1 is currently the newest version available.</source>
        <translation>Brevix %1 jest obecnie najnowszą dostępną wersją.</translation>
    </message>
    <message id="update.move_apps.title">
        <source>Brevix can't update itself here</source>
        <translation>Brevix nie może się tutaj zaktualizować</translation>
    </message>
    <message id="update.move_apps.message">
        <source>Brevix is installed in a folder you cannot write to, such as a system package. Update it with the package manager that installed it, or install a copy in a folder you own.</source>
        <translation>Brevix jest zainstalowany w katalogu, do którego nie możesz zapisywać, np. jako pakiet systemowy. Zaktualizuj go menedżerem pakietów, którym go zainstalowano, lub zainstaluj kopię we własnym katalogu.</translation>
    </message>
    <message id="update.move_apps.open_folder">
        <source>Open Installation Folder</source>
        <translation>Otwórz katalog instalacji</translation>
    </message>
    <message id="action.settings">
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message id="menu.onboarding">
        <source>Welcome Tour…</source>
        <translation>Przewodnik powitalny…</translation>
    </message>
    <message id="update.menu.check">
        <source>Check for Updates…</source>
        <translation>Sprawdź aktualizacje…</translation>
    </message>
    <message id="feedback.menu.title">
        <source>Send Feedback…</source>
        <translation>Wyślij opinię…</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Brevix</source>
        <translation>Zakończ Brevix</translation>
    </message>
    <message id="menu.file">
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message id="menu.edit">
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message id="action.open_file">
        <source>Open…</source>
        <translation>Otwórz…</translation>
    </message>
    <message id="action.save">
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message id="action.save_as">
        <source>Save As…</source>
        <translation>Zapisz jako…</translation>
    </message>
    <message id="action.reveal_in_finder">
        <source>Show in Files</source>
        <translation>Pokaż w menedżerze plików</translation>
    </message>
    <message id="menu.close_window">
        <source>Close Window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message id="edit.undo">
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message id="edit.redo">
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message id="edit.cut">
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message id="edit.copy">
        <source>Copy</source>
        <translation>Skopiuj</translation>
    </message>
    <message id="edit.paste">
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message id="edit.select_all">
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message id="update.menu.move_apps">
        <source>Update Brevix…</source>
        <translation>Zaktualizuj Brevix…</translation>
    </message>
    <message id="update.menu.retry_fmt">
        <source>Retry Update to %1</source>
        <translation>Ponów aktualizację do %1</translation>
    </message>
    <message id="update.menu.install_fmt">
        <source>Install Update %1</source>
        <translation>Zainstaluj aktualizację %1</translation>
    </message>
    <message id="menu.recent_files">
        <source>Recent Files</source>
        <translation>Ostatnio używane pliki</translation>
    </message>
    <message id="action.cancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="update.progress.title">
        <source>Software Update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message id="update.progress.checking">
        <source>Checking for updates…</source>
        <translation>Sprawdzanie aktualizacji…</translation>
    </message>
    <message id="update.progress.downloading">
        <source>Downloading the update…</source>
        <translation>Pobieranie aktualizacji…</translation>
    </message>
    <message id="update.progress.extracting">
        <source>Checking and unpacking the update…</source>
        <translation>Sprawdzanie i rozpakowywanie aktualizacji…</translation>
    </message>
    <message id="update.progress.installing">
        <source>Installing the update…</source>
        <translation>Instalowanie aktualizacji…</translation>
    </message>
    <message id="update.progress.failed">
        <source>The update failed.</source>
        <translation>Aktualizacja się nie powiodła.</translation>
    </message>
</context>
</TS>
