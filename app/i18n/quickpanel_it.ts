<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_intercept.needs_permission">
        <source>Needs setup</source>
        <translation>Configurazione necessaria</translation>
    </message>
    <message id="settings.space_intercept.checking">
        <source>Checking…</source>
        <translation>Verifica…</translation>
    </message>
    <message id="settings.space_intercept.active">
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message id="settings.space_intercept.off">
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message id="permission.pane.accessibility">
        <source>Accessibility</source>
        <translation>Accessibilità</translation>
    </message>
    <message id="permission.guide.header_title_fmt">
        <source>Set up %1</source>
        <translation>Configura %1</translation>
    </message>
    <message id="permission.guide.step1_fmt">
        <source>Open %1 in your desktop's settings and turn assistive technologies on.</source>
        <translation>Aprire %1 nelle impostazioni del desktop e attivare le tecnologie assistive.</translation>
    </message>
    <message id="permission.guide.step2">
        <source>Open folders in Thunar's list view, with the full path in the title.</source>
        <translation>Aprire le cartelle nella vista a elenco di Thunar, con il percorso completo nel titolo.</translation>
    </message>
    <message id="permission.guide.check.x11">
        <source>An X11 session (Wayland is not supported)</source>
        <translation>Una sessione X11 (Wayland non è supportato)</translation>
    </message>
    <message id="permission.guide.check.bus">
        <source>The accessibility bus is on</source>
        <translation>Il bus di accessibilità è attivo</translation>
    </message>
    <message id="permission.guide.check.bus_action">
        <source>Turn on</source>
        <translation>Attiva</translation>
    </message>
    <message id="permission.guide.check.thunar">
        <source>Thunar opens folders in the list view, with the full path in the title</source>
        <translation>Thunar apre le cartelle nella vista a elenco, con il percorso completo nel titolo</translation>
    </message>
    <message id="permission.guide.check.thunar_action">
        <source>Set up Thunar</source>
        <translation>Configura Thunar</translation>
    </message>
    <message id="permission.guide.check.thunar_failed">
        <source>Thunar's settings could not be changed (is xfconf-query installed?).</source>
        <translation>Impossibile modificare le impostazioni di Thunar (xfconf-query è installato?).</translation>
    </message>
    <message id="permission.guide.check.thunar_restore_failed">
        <source>The list view stays set, but the full path could not be set.</source>
        <translation>La vista a elenco resta impostata, ma non è stato possibile impostare il percorso completo.</translation>
    </message>
    <message id="permission.guide.reopen">
        <source>Open settings again</source>
        <translation>Apri di nuovo le impostazioni</translation>
    </message>
    <message id="permission.guide.got_it">
        <source>Got it</source>
        <translation>Capito</translation>
    </message>
    <message id="permission.guide.granted_title">
        <source>All set</source>
        <translation>Tutto pronto</translation>
    </message>
    <message id="permission.guide.granted_subtitle">
        <source>The space bar now previews files in Thunar.</source>
        <translation>Ora la barra spaziatrice mostra l'anteprima dei file in Thunar.</translation>
    </message>
    <message id="permission.files.guide.header">
        <source>Allow access to the folder</source>
        <translation>Consenti l'accesso alla cartella</translation>
    </message>
    <message id="permission.files.guide.refused">
        <source>Brevix was refused permission to read this folder.</source>
        <translation>A Brevix è stato negato il permesso di leggere questa cartella.</translation>
    </message>
    <message id="permission.files.guide.sample_folder">
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message id="permission.files.guide.step1">
        <source>Open the folder's permissions in the file manager.</source>
        <translation>Aprire i permessi della cartella nel gestore di file.</translation>
    </message>
    <message id="permission.files.guide.step2_fmt">
        <source>Give your user read access to “%1”.</source>
        <translation>Dare al proprio utente l'accesso in lettura a «%1».</translation>
    </message>
    <message id="permission.files.guide.step2_generic">
        <source>Give your user read access to the folder.</source>
        <translation>Dare al proprio utente l'accesso in lettura alla cartella.</translation>
    </message>
    <message id="permission.files.guide.granted_title">
        <source>Access granted</source>
        <translation>Accesso consentito</translation>
    </message>
    <message id="permission.files.guide.granted_subtitle">
        <source>Brevix can read the file now.</source>
        <translation>Ora Brevix può leggere il file.</translation>
    </message>
</context>
</TS>
