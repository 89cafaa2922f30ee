<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.up_to_date.title">
        <source>You're up to date!</source>
        <translation>Je bent helemaal bij!</translation>
    </message>
    <message id="update.up_to_date.message_fmt">
        <source>Brevix %1 is currently the newest version available.</source>
        <translation>Brevix %1 is momenteel de nieuwste beschikbare versie.</translation>
    </message>
    <message id="update.move_apps.title">
        <source>Brevix can't update itself here</source>
        <translation>Brevix kan zichzelf hier niet bijwerken</translation>
    </message>
    <message id="update.move_apps.message">
        <source>Brevix is installed in a folder you cannot write to, such as a system package. Update it with the package manager that installed it, or install a copy in a folder you own.</source>
        <translation>Brevix is geïnstalleerd in een map waarin je niet kunt schrijven, zoals een systeempakket. Werk het bij met de pakketbeheerder die het heeft geïnstalleerd, of installeer een kopie in een map van jezelf.</translation>
    </message>
    <message id="update.move_apps.open_folder">
        <source>Open Installation Folder</source>
        <translation>Installatiemap openen</translation>
    </message>
    <message id="action.settings">
        <source>Settings…</source>
        <translation>Instellingen…</translation>
    </message>
    <message id="menu.onboarding">
        <source>Welcome Tour…</source>
        <translation>Welkomstrondleiding…</translation>
    </message>
    <message id="update.menu.check">
        <source>Check for Updates…</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message id="feedback.menu.title">
        <source>Send Feedback…</source>
        <translation>Feedback sturen…</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Brevix</source>
        <translation>Brevix afsluiten</translation>
    </message>
    <message id="menu.file">
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message id="menu.edit">
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message id="action.open_file">
        <source>Open…</source>
        <translation>Openen…</translation>
    </message>
    <message id="action.save">
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message id="action.save_as">
        <source>Save As…</source>
        <translation>Opslaan als…</translation>
    </message>
    <message id="action.reveal_in_finder">
        <source>Show in Files</source>
        <translation>Tonen in Bestanden</translation>
    </message>
    <message id="menu.close_window">
        <source>Close Window</source>
        <translation>Venster sluiten</translation>
    </message>
    <message id="edit.undo">
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message id="edit.redo">
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message id="edit.cut">
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message id="edit.copy">
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message id="edit.paste">
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message id="edit.select_all">
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message id="update.menu.move_apps">
        <source>Update Brevix…</source>
        <translation>Brevix bijwerken…</translation>
    </message>
    <message id="update.menu.retry_fmt">
        <source>Retry Update to %1</source>
        <translation>Update naar %1 opnieuw proberen</translation>
    </message>
    <message id="update.menu.install_fmt">
        <source>Install Update %1</source>
        <translation>Update %1 installeren</translation>
    </message>
    <message id="menu.recent_files">
        <source>Recent Files</source>
        <translation>Recente bestanden</translation>
    </message>
    <message id="action.cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="update.progress.title">
        <source>Software Update</source>
        <translation>Software-update</translation>
    </message>
    <message id="update.progress.checking">
        <source>Checking for updates…</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message id="update.progress.downloading">
        <source>Downloading the update…</source>
        <translation>Update downloaden…</translation>
    </message>
    <message id="update.progress.extracting">
        <source>Checking and unpacking the update…</source>
        <translation>Update controleren en uitpakken…</translation>
    </message>
    <message id="update.progress.installing">
        <source>Installing the update…</source>
        <translation>Update installeren…</translation>
    </message>
    <message id="update.progress.failed">
        <source>The update failed.</source>
        <translation>De update is mislukt.</translation>
    </message>
</context>
</TS>
