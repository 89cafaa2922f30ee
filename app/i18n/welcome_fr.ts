<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="welcome.hero.code">
        <source>Review code</source>
        <translation>Relire du code</translation>
    </message>
    <message id="welcome.hero.image">
        <source>Cut out images</source>
        <translation>Détourer des images</translation>
    </message>
    <message id="welcome.hero.markdown">
        <source>Render Markdown</source>
        <translation>Afficher du Markdown</translation>
    </message>
    <message id="welcome.hero.media">
        <source>Trim media</source>
        <translation>Découper des médias</translation>
    </message>
    <message id="welcome.hero.pdf">
        <source>Edit PDFs</source>
        <translation>Modifier des PDF</translation>
    </message>
    <message id="welcome.hero.table">
        <source>Rearrange tables</source>
        <translation>Réorganiser des tableaux</translation>
    </message>
    <message id="feedback.footer.title">
        <source>Send feedback</source>
        <translation>Envoyer un commentaire</translation>
    </message>
    <message id="onboarding.space.enable">
        <source>Turn on space-bar preview</source>
        <translation>Activer l’aperçu par la barre d’espace</translation>
    </message>
    <message id="welcome.drop.subtitle">
        <source>Release to preview it here</source>
        <translation>Relâchez pour l’afficher ici</translation>
    </message>
    <message id="welcome.drop.title">
        <source>Drop a file to open it</source>
        <translation>Déposez un fichier pour l’ouvrir</translation>
    </message>
    <message id="welcome.guide.arrows_detail">
        <source>Move to the next or previous file</source>
        <translation>Passer au fichier suivant ou précédent</translation>
    </message>
    <message id="welcome.guide.drop_detail">
        <source>Drop a file here or choose one</source>
        <translation>Déposez un fichier ici ou choisissez-en un</translation>
    </message>
    <message id="welcome.guide.drop_key">
        <source>Drop</source>
        <translation>Déposer</translation>
    </message>
    <message id="welcome.guide.edit_detail">
        <source>Edit the file in place</source>
        <translation>Modifier le fichier sur place</translation>
    </message>
    <message id="welcome.guide.ready">
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message id="welcome.guide.space_detail">
        <source>Preview the selected file in Thunar</source>
        <translation>Afficher l’aperçu du fichier sélectionné dans Thunar</translation>
    </message>
    <message id="welcome.guide.title">
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message id="welcome.open_finder">
        <source>Open the file manager</source>
        <translation>Ouvrir le gestionnaire de fichiers</translation>
    </message>
    <message id="welcome.quickstart.defaults">
        <source>Default app</source>
        <translation>Application par défaut</translation>
    </message>
    <message id="welcome.quickstart.defaults_detail">
        <source>Open files with Brevix by default</source>
        <translation>Ouvrir les fichiers avec Brevix par défaut</translation>
    </message>
    <message id="welcome.quickstart.setup">
        <source>Set up</source>
        <translation>Configurer</translation>
    </message>
    <message id="welcome.quickstart.space_detail">
        <source>Press space in Thunar to preview</source>
        <translation>Appuyez sur Espace dans Thunar pour l’aperçu</translation>
    </message>
    <message id="welcome.quickstart.title">
        <source>Quick start</source>
        <translation>Démarrage rapide</translation>
    </message>
    <message id="welcome.ready.subtitle">
        <source>Select a file in Thunar and press the space bar.</source>
        <translation>Sélectionnez un fichier dans Thunar et appuyez sur la barre d’espace.</translation>
    </message>
    <message id="welcome.recent.clear">
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message id="welcome.recent.open">
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message id="welcome.recent.remove">
        <source>Remove from Recents</source>
        <translation>Retirer des récents</translation>
    </message>
    <message id="welcome.recent.title">
        <source>RECENT FILES</source>
        <translation>FICHIERS RÉCENTS</translation>
    </message>
    <message id="welcome.setup.active_count_fmt">
        <source>Opens %1 kinds of files</source>
        <translation>Ouvre %1 types de fichiers</translation>
    </message>
    <message id="welcome.setup.allow">
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message id="welcome.setup.checking">
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message id="welcome.setup.enable">
        <source>Turn on</source>
        <translation>Activer</translation>
    </message>
    <message id="welcome.setup.enabled">
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message id="welcome.setup.progress_fmt">
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message id="welcome.unready.subtitle">
        <source>Turn on the space-bar preview to look into files from Thunar.</source>
        <translation>Activez l’aperçu par la barre d’espace pour regarder dans les fichiers depuis Thunar.</translation>
    </message>
</context>
</TS>
