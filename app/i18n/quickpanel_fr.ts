<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_intercept.needs_permission">
        <source>Needs setup</source>
        <translation>Configuration requise</translation>
    </message>
    <message id="settings.space_intercept.checking">
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message id="settings.space_intercept.active">
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message id="settings.space_intercept.off">
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message id="permission.pane.accessibility">
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message id="permission.guide.header_title_fmt">
        <source>Set up %1</source>
        <translation>Configurer %1</translation>
    </message>
    <message id="permission.guide.step1_fmt">
        <source>Open %1 in your desktop's settings and turn assistive technologies on.</source>
        <translation>Ouvrez %1 dans les paramètres de votre bureau et activez les technologies d’assistance.</translation>
    </message>
    <message id="permission.guide.step2">
        <source>Open folders in Thunar's list view, with the full path in the title.</source>
        <translation>Ouvrez les dossiers dans la vue en liste de Thunar, avec le chemin complet dans le titre.</translation>
    </message>
    <message id="permission.guide.check.x11">
        <source>An X11 session (Wayland is not supported)</source>
        <translation>Une session X11 (Wayland n’est pas pris en charge)</translation>
    </message>
    <message id="permission.guide.check.bus">
        <source>The accessibility bus is on</source>
        <translation>Le bus d’accessibilité est activé</translation>
    </message>
    <message id="permission.guide.check.bus_action">
        <source>Turn on</source>
        <translation>Activer</translation>
    </message>
    <message id="permission.guide.check.thunar">
        <source>Thunar opens folders in the list view, with the full path in the title</source>
        <translation>Thunar ouvre les dossiers en vue liste, avec le chemin complet dans le titre</translation>
    </message>
    <message id="permission.guide.check.thunar_action">
        <source>Set up Thunar</source>
        <translation>Configurer Thunar</translation>
    </message>
    <message id="permission.guide.check.thunar_failed">
        <source>Thunar's settings could not be changed (is xfconf-query installed?).</source>
        <translation>Les paramètres de Thunar n’ont pas pu être modifiés (xfconf-query est-il installé ?).</translation>
    </message>
    <message id="permission.guide.check.thunar_restore_failed">
        <source>The list view stays set, but the full path could not be set.</source>
        <translation>La vue en liste reste activée, mais le chemin complet n’a pas pu être défini.</translation>
    </message>
    <message id="permission.guide.reopen">
        <source>Open settings again</source>
        <translation>Rouvrir les paramètres</translation>
    </message>
    <message id="permission.guide.got_it">
        <source>Got it</source>
        <translation>Compris</translation>
    </message>
    <message id="permission.guide.granted_title">
        <source>All set</source>
        <translation>Tout est prêt</translation>
    </message>
    <message id="permission.guide.granted_subtitle">
        <source>The space bar now previews files in Thunar.</source>
        <translation>La barre d’espace affiche désormais les fichiers en aperçu dans Thunar.</translation>
    </message>
    <message id="permission.files.guide.header">
        <source>Allow access to the folder</source>
        <translation>Autoriser l’accès au dossier</translation>
    </message>
    <message id="permission.files.guide.refused">
        <source>Brevix was refused permission to read this folder.</source>
        <translation>Brevix s’est vu refuser l’autorisation de lire ce dossier.</translation>
    </message>
    <message id="permission.files.guide.sample_folder">
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message id="permission.files.guide.step1">
        <source>Open the folder's permissions in the file manager.</source>
        <translation>Ouvrez les permissions du dossier dans le gestionnaire de fichiers.</translation>
    </message>
    <message id="permission.files.guide.step2_fmt">
        <source>Give your user read access to “%1”.</source>
        <translation>Donnez à votre utilisateur l’accès en lecture à « %1 ».</translation>
    </message>
    <message id="permission.files.guide.step2_generic">
        <source>Give your user read access to the folder.</source>
        <translation>Donnez à votre utilisateur l’accès en lecture au dossier.</translation>
    </message>
    <message id="permission.files.guide.granted_title">
        <source>Access granted</source>
        <translation>Accès accordé</translation>
    </message>
    <message id="permission.files.guide.granted_subtitle">
        <source>Brevix can read the file now.</source>
        <translation>Brevix peut maintenant lire le fichier.</translation>
    </message>
</context>
</TS>
