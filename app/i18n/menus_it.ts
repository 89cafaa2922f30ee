<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.up_to_date.title">
        <source>You're up to date!</source>
        <translation>Tutto aggiornato!</translation>
    </message>
    <message id="update.up_to_date.message_fmt">
        <source>Brevix %1 is currently the newest version available.</source>
        <translation>Brevix %1 è attualmente la versione più recente disponibile.</translation>
    </message>
    <message id="update.move_apps.title">
        <source>Brevix can't update itself here</source>
        <translation>Brevix non può aggiornarsi qui</translation>
    </message>
    <message id="update.move_apps.message">
        <source>Brevix is installed in a folder you cannot write to, such as a system package. Update it with the package manager that installed it, or install a copy in a folder you own.</source>
        <translation>Brevix è installato in una cartella in cui non è possibile scrivere, ad esempio come pacchetto di sistema. Aggiornarlo con il gestore di pacchetti che lo ha installato, oppure installarne una copia in una cartella propria.</translation>
    </message>
    <message id="update.move_apps.open_folder">
        <source>Open Installation Folder</source>
        <translation>Apri cartella di installazione</translation>
    </message>
    <message id="action.settings">
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message id="menu.onboarding">
        <source>Welcome Tour…</source>
        <translation>Tour di benvenuto…</translation>
    </message>
    <message id="update.menu.check">
        <source>Check for Updates…</source>
        <translation>Verifica aggiornamenti…</translation>
    </message>
    <message id="feedback.menu.title">
        <source>Send Feedback…</source>
        <translation>Invia commenti…</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Brevix</source>
        <translation>Esci da Brevix</translation>
    </message>
    <message id="menu.file">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="menu.edit">
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="action.open_file">
        <source>Open…</source>
        <translation>Apri…</translation>
    </message>
    <message id="action.save">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="action.save_as">
        <source>Save As…</source>
        <translation>Salva come…</translation>
    </message>
    <message id="action.reveal_in_finder">
        <source>Show in Files</source>
        <translation>Mostra in File</translation>
    </message>
    <message id="menu.close_window">
        <source>Close Window</source>
        <translation>Chiudi finestra</translation>
    </message>
    <message id="edit.undo">
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message id="edit.redo">
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message id="edit.cut">
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message id="edit.copy">
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message id="edit.paste">
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message id="edit.select_all">
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message id="update.menu.move_apps">
        <source>Update Brevix…</source>
        <translation>Aggiorna Brevix…</translation>
    </message>
    <message id="update.menu.retry_fmt">
        <source>Retry Update to %1</source>
        <translation>Riprova l'aggiornamento a %1</translation>
    </message>
    <message id="update.menu.install_fmt">
        <source>Install Update %1</source>
        <translation>Installa aggiornamento %1</translation>
    </message>
    <message id="menu.recent_files">
        <source>Recent Files</source>
        <translation>File recenti</translation>
    </message>
    <message id="action.cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="update.progress.title">
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message id="update.progress.checking">
        <source>Checking for updates…</source>
        <translation>Verifica degli aggiornamenti…</translation>
    </message>
    <message id="update.progress.downloading">
        <source>Downloading the update…</source>
        <translation>Scaricamento dell'aggiornamento…</translation>
    </message>
    <message id="update.progress.extracting">
        <source>Checking and unpacking the update…</source>
        <translation>Verifica ed estrazione dell'aggiornamento…</translation>
    </message>
    <message id="update.progress.installing">
        <source>Installing the update…</source>
        <translation>Installazione dell'aggiornamento…</translation>
    </message>
    <message id="update.progress.failed">
        <source>The update failed.</source>
        <translation>Aggiornamento non riuscito.</translation>
    </message>
</context>
</TS>
