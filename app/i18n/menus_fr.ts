<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="update.up_to_date.title">
        <source>You're up to date!</source>
        <translation>Vous êtes à jour !</translation>
    </message>
    <message id="update.up_to_date.message_fmt">
        <source>Brevix %1 is currently the newest version available.</source>
        <translation>Brevix %1 est actuellement la version la plus récente disponible.</translation>
    </message>
    <message id="update.move_apps.title">
        <source>Brevix can't update itself here</source>
        <translation>Brevix ne peut pas se mettre à jour ici</translation>
    </message>
    <message id="update.move_apps.message">
        <source>Brevix is installed in a folder you cannot write to, such as a system package. Update it with the package manager that installed it, or install a copy in a folder you own.</source>
        <translation>Brevix est installé dans un dossier où vous ne pouvez pas écrire, comme un paquet système. Mettez-le à jour avec le gestionnaire de paquets qui l’a installé, ou installez une copie dans un dossier qui vous appartient.</translation>
    </message>
    <message id="update.move_apps.open_folder">
        <source>Open Installation Folder</source>
        <translation>Ouvrir le dossier d’installation</translation>
    </message>
    <message id="action.settings">
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message id="menu.onboarding">
        <source>Welcome Tour…</source>
        <translation>Visite guidée…</translation>
    </message>
    <message id="update.menu.check">
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message id="feedback.menu.title">
        <source>Send Feedback…</source>
        <translation>Envoyer un commentaire…</translation>
    </message>
    <message id="menu.quit">
        <source>Quit Brevix</source>
        <translation>Quitter Brevix</translation>
    </message>
    <message id="menu.file">
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message id="menu.edit">
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message id="action.open_file">
        <source>Open…</source>
        <translation>Ouvrir…</translation>
    </message>
    <message id="action.save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="action.save_as">
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message id="action.reveal_in_finder">
        <source>Show in Files</source>
        <translation>Afficher dans Fichiers</translation>
    </message>
    <message id="menu.close_window">
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message id="edit.undo">
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message id="edit.redo">
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message id="edit.cut">
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message id="edit.copy">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="edit.paste">
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message id="edit.select_all">
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message id="update.menu.move_apps">
        <source>Update Brevix…</source>
        <translation>Mettre à jour Brevix…</translation>
    </message>
    <message id="update.menu.retry_fmt">
        <source>Retry Update to %1</source>
        <translation>Réessayer la mise à jour vers %1</translation>
    </message>
    <message id="update.menu.install_fmt">
        <source>Install Update %1</source>
        <translation>Installer la mise à jour %1</translation>
    </message>
    <message id="menu.recent_files">
        <source>Recent Files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message id="action.cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="update.progress.title">
        <source>Software Update</source>
        <translation>Mise à jour logicielle</translation>
    </message>
    <message id="update.progress.checking">
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message id="update.progress.downloading">
        <source>Downloading the update…</source>
        <translation>Téléchargement de la mise à jour…</translation>
    </message>
    <message id="update.progress.extracting">
        <source>Checking and unpacking the update…</source>
        <translation>Vérification et décompression de la mise à jour…</translation>
    </message>
    <message id="update.progress.installing">
        <source>Installing the update…</source>
        <translation>Installation de la mise à jour…</translation>
    </message>
    <message id="update.progress.failed">
        <source>The update failed.</source>
        <translation>La mise à jour a échoué.</translation>
    </message>
</context>
</TS>
