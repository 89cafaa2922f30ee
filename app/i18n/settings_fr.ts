<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_glim.title">
        <source>Space Bar</source>
        <translation>Barre d’espace</translation>
    </message>
    <message id="settings.default_apps.title">
        <source>Default Apps</source>
        <translation>Applications par défaut</translation>
    </message>
    <message id="settings.general.title">
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message id="settings.default_apps.active_badge_fmt">
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message id="settings.version_fmt">
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message id="settings.default_apps.active_subtitle_fmt">
        <source>Brevix opens %1 of these groups with a double-click in Thunar.</source>
        <translation>Brevix ouvre %1 de ces groupes par un double-clic dans Thunar.</translation>
    </message>
    <message id="settings.default_apps.subtitle_empty">
        <source>Choose which files a double-click in Thunar opens in Brevix.</source>
        <translation>Choisissez les fichiers qu’un double-clic dans Thunar ouvre dans Brevix.</translation>
    </message>
    <message id="settings.set_recommended_default">
        <source>Set Recommended</source>
        <translation>Appliquer la recommandation</translation>
    </message>
    <message id="settings.default_apps.recommended_title">
        <source>Recommended</source>
        <translation>Recommandé</translation>
    </message>
    <message id="settings.default_apps.optional_title">
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message id="settings.default_apps.optional_subtitle">
        <source>These kinds usually have an application of their own. Make Brevix their default only if you prefer it.</source>
        <translation>Ces types ont généralement leur propre application. Ne faites de Brevix leur application par défaut que si vous le préférez.</translation>
    </message>
    <message id="settings.is_default">
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message id="settings.set_default">
        <source>Set as Default</source>
        <translation>Définir par défaut</translation>
    </message>
    <message id="settings.current_app_fmt">
        <source>Opens with %1</source>
        <translation>S’ouvre avec %1</translation>
    </message>
    <message id="settings.extensions.more_fmt">
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message id="settings.extensions.unclaimed_fmt">
        <source>Not claimed on this system: %1. The MIME database gives these extensions to other kinds of file, so they keep their own application.</source>
        <translation>Non attribuées sur ce système : %1. La base de données MIME associe ces extensions à d’autres types de fichiers, qui gardent donc leur propre application.</translation>
    </message>
    <message id="settings.applying">
        <source>Applying…</source>
        <translation>Application…</translation>
    </message>
    <message id="settings.applied_success">
        <source>Default applications updated</source>
        <translation>Applications par défaut mises à jour</translation>
    </message>
    <message id="settings.apply_incomplete">
        <source>Some groups still open with another application.</source>
        <translation>Certains groupes s’ouvrent encore avec une autre application.</translation>
    </message>
    <message id="settings.space_intercept.subtitle">
        <source>Press the space bar in Thunar to preview the selected file.</source>
        <translation>Appuyez sur la barre d’espace dans Thunar pour afficher l’aperçu du fichier sélectionné.</translation>
    </message>
    <message id="settings.space_glim.section_title">
        <source>Space-Bar Preview</source>
        <translation>Aperçu par la barre d’espace</translation>
    </message>
    <message id="settings.shortcut.space">
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message id="settings.shortcut.toggle">
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message id="settings.shortcut.up">
        <source>↑</source>
        <translation>↑</translation>
    </message>
    <message id="settings.shortcut.down">
        <source>↓</source>
        <translation>↓</translation>
    </message>
    <message id="settings.shortcut.navigate">
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message id="settings.shortcut.command">
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message id="settings.shortcut.e">
        <source>E</source>
        <translation>E</translation>
    </message>
    <message id="settings.shortcut.edit">
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message id="settings.shortcut.escape">
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message id="settings.space_intercept.permission_hint_fmt">
        <source>Brevix needs %1 to see the space bar in Thunar.</source>
        <translation>Brevix a besoin de %1 pour voir la barre d’espace dans Thunar.</translation>
    </message>
    <message id="settings.space_intercept.finding.accessibility_off">
        <source>Accessibility is off, so Brevix cannot see the space bar in Thunar.</source>
        <translation>L’accessibilité est désactivée : Brevix ne peut donc pas voir la barre d’espace dans Thunar.</translation>
    </message>
    <message id="settings.space_intercept.finding.turn_on">
        <source>Turn On</source>
        <translation>Activer</translation>
    </message>
    <message id="settings.space_intercept.finding.icon_view">
        <source>Thunar shows icons: use its list view.</source>
        <translation>Thunar affiche des icônes : utilisez sa vue en liste.</translation>
    </message>
    <message id="settings.space_intercept.finding.use_list_view">
        <source>Use List View</source>
        <translation>Utiliser la vue en liste</translation>
    </message>
    <message id="settings.space_intercept.finding.not_found">
        <source>Open Thunar, so that Brevix can find it.</source>
        <translation>Ouvrez Thunar pour que Brevix puisse le trouver.</translation>
    </message>
    <message id="settings.space_intercept.finding.open_thunar">
        <source>Open Thunar</source>
        <translation>Ouvrir Thunar</translation>
    </message>
    <message id="settings.space_intercept.grant">
        <source>Set Up</source>
        <translation>Configurer</translation>
    </message>
    <message id="settings.space_intercept.tap_inactive">
        <source>The space bar is not being watched right now.</source>
        <translation>La barre d’espace n’est pas surveillée en ce moment.</translation>
    </message>
    <message id="settings.space_intercept.restart_tap">
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message id="settings.thunar.title">
        <source>Thunar</source>
        <translation>Thunar</translation>
    </message>
    <message id="settings.thunar.subtitle">
        <source>The space bar reads the selected file from Thunar's list view and the folder from the full path in its window title. Open Thunar windows take the title at their next folder change.</source>
        <translation>La barre d’espace lit le fichier sélectionné dans la vue en liste de Thunar et le dossier dans le chemin complet du titre de la fenêtre. Les fenêtres Thunar ouvertes prennent le titre au prochain changement de dossier.</translation>
    </message>
    <message id="settings.thunar.apply">
        <source>Set Up Thunar</source>
        <translation>Configurer Thunar</translation>
    </message>
    <message id="settings.thunar.done">
        <source>Set up</source>
        <translation>Configuré</translation>
    </message>
    <message id="settings.thunar.missing">
        <source>Thunar's settings cannot be read: xfconf-query is not installed.</source>
        <translation>Les paramètres de Thunar ne peuvent pas être lus : xfconf-query n’est pas installé.</translation>
    </message>
    <message id="settings.general.appearance">
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message id="settings.general.behavior">
        <source>Behaviour</source>
        <translation>Comportement</translation>
    </message>
    <message id="settings.general.updates">
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message id="settings.appearance.title">
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message id="settings.appearance.subtitle">
        <source>Follow the desktop, or keep Brevix light or dark.</source>
        <translation>Suivre le bureau, ou garder Brevix clair ou sombre.</translation>
    </message>
    <message id="settings.language.title">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="settings.language.subtitle">
        <source>The language of menus and settings.</source>
        <translation>La langue des menus et des paramètres.</translation>
    </message>
    <message id="settings.language.relaunch_hint">
        <source>The new language takes effect when Brevix starts again.</source>
        <translation>La nouvelle langue prendra effet au prochain démarrage de Brevix.</translation>
    </message>
    <message id="settings.language.relaunch_action">
        <source>Relaunch</source>
        <translation>Relancer</translation>
    </message>
    <message id="settings.error.not_saved_fmt">
        <source>Settings could not be saved to %1. Changes last only until Brevix quits.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés dans %1. Les modifications ne durent que jusqu’à la fermeture de Brevix.</translation>
    </message>
    <message id="settings.notice.set_aside_fmt">
        <source>The settings file could not be read whole; it is kept as %1, and what could be read goes on.</source>
        <translation>Le fichier de paramètres n’a pas pu être lu en entier ; il est conservé sous le nom %1, et ce qui a pu être lu reste appliqué.</translation>
    </message>
    <message id="settings.launch_at_login.title">
        <source>Open at Login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message id="settings.launch_at_login.subtitle">
        <source>Start Brevix when you log in, so the space bar works in Thunar at once.</source>
        <translation>Lancer Brevix à l’ouverture de session, pour que la barre d’espace fonctionne tout de suite dans Thunar.</translation>
    </message>
    <message id="settings.launch_at_login.approval_hint">
        <source>Your desktop must allow Brevix to start at login.</source>
        <translation>Votre bureau doit autoriser Brevix à démarrer à la connexion.</translation>
    </message>
    <message id="settings.launch_at_login.open_login_items">
        <source>Show Entry</source>
        <translation>Afficher l’entrée</translation>
    </message>
    <message id="settings.updates.current_version_fmt">
        <source>Brevix %1</source>
        <translation>Brevix %1</translation>
    </message>
    <message id="settings.updates.status.up_to_date_fmt">
        <source>Up to date · checked at %1</source>
        <translation>À jour · vérifié à %1</translation>
    </message>
    <message id="settings.updates.status.available_fmt">
        <source>Version %1 is available.</source>
        <translation>La version %1 est disponible.</translation>
    </message>
    <message id="settings.updates.status.ready_fmt">
        <source>Version %1 is ready to install.</source>
        <translation>La version %1 est prête à être installée.</translation>
    </message>
    <message id="settings.updates.status.installing_fmt">
        <source>Installing version %1…</source>
        <translation>Installation de la version %1…</translation>
    </message>
    <message id="settings.updates.status.idle">
        <source>Not checked yet.</source>
        <translation>Pas encore vérifié.</translation>
    </message>
    <message id="settings.updates.status.checking">
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message id="settings.updates.action.check">
        <source>Check Now</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message id="settings.updates.action.checking">
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message id="settings.updates.action.install_fmt">
        <source>Install %1</source>
        <translation>Installer %1</translation>
    </message>
    <message id="settings.updates.auto_check.title">
        <source>Check Automatically</source>
        <translation>Vérifier automatiquement</translation>
    </message>
    <message id="settings.updates.auto_check.subtitle">
        <source>Look for a new version in the background, at most every fifteen minutes.</source>
        <translation>Rechercher une nouvelle version en arrière-plan, au plus toutes les quinze minutes.</translation>
    </message>
    <message id="update.move_apps.short">
        <source>Move Brevix to its installation folder to update it.</source>
        <translation>Déplacez Brevix dans son dossier d’installation pour le mettre à jour.</translation>
    </message>
    <message id="settings.general.reading">
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message id="settings.general.support">
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message id="settings.hide_dock.title">
        <source>Hide from the Taskbar</source>
        <translation>Masquer de la barre des tâches</translation>
    </message>
    <message id="settings.hide_dock.subtitle">
        <source>Brevix keeps running in the status area without a taskbar entry.</source>
        <translation>Brevix continue de fonctionner dans la zone de notification, sans entrée dans la barre des tâches.</translation>
    </message>
    <message id="settings.reading.swiss">
        <source>Swiss</source>
        <translation>Suisse</translation>
    </message>
    <message id="settings.reading.green">
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message id="settings.reading.decrease">
        <source>Smaller text</source>
        <translation>Texte plus petit</translation>
    </message>
    <message id="settings.reading.increase">
        <source>Larger text</source>
        <translation>Texte plus grand</translation>
    </message>
    <message id="feedback.settings.title">
        <source>Send Feedback</source>
        <translation>Envoyer un commentaire</translation>
    </message>
    <message id="feedback.settings.subtitle_fmt">
        <source>Write to %1 with ideas or problems.</source>
        <translation>Écrivez à %1 pour partager vos idées ou signaler des problèmes.</translation>
    </message>
    <message id="feedback.action.send">
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message id="settings.website.title">
        <source>Web Site</source>
        <translation>Site web</translation>
    </message>
    <message id="settings.website.open">
        <source>Visit</source>
        <translation>Visiter</translation>
    </message>
</context>
</TS>
