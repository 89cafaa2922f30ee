<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_glim.title">
        <source>Space Bar</source>
        <translation>Barra spaziatrice</translation>
    </message>
    <message id="settings.default_apps.title">
        <source>Default Apps</source>
        <translation>Applicazioni predefinite</translation>
    </message>
    <message id="settings.general.title">
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message id="settings.default_apps.active_badge_fmt">
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message id="settings.version_fmt">
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message id="settings.default_apps.active_subtitle_fmt">
        <source>Brevix opens %1 of these groups with a double-click in Thunar.</source>
        <translation>Brevix apre %1 di questi gruppi con un doppio clic in Thunar.</translation>
    </message>
    <message id="settings.default_apps.subtitle_empty">
        <source>Choose which files a double-click in Thunar opens in Brevix.</source>
        <translation>Scegliere quali file un doppio clic in Thunar apre in Brevix.</translation>
    </message>
    <message id="settings.set_recommended_default">
        <source>Set Recommended</source>
        <translation>Imposta consigliati</translation>
    </message>
    <message id="settings.default_apps.recommended_title">
        <source>Recommended</source>
        <translation>Consigliati</translation>
    </message>
    <message id="settings.default_apps.optional_title">
        <source>Optional</source>
        <translation>Facoltativi</translation>
    </message>
    <message id="settings.default_apps.optional_subtitle">
        <source>These kinds usually have an application of their own. Make Brevix their default only if you prefer it.</source>
        <translation>Questi tipi hanno di solito un'applicazione propria. Rendere Brevix predefinito solo se lo si preferisce.</translation>
    </message>
    <message id="settings.is_default">
        <source>Default</source>
        <translation>Predefinita</translation>
    </message>
    <message id="settings.set_default">
        <source>Set as Default</source>
        <translation>Imposta come predefinita</translation>
    </message>
    <message id="settings.current_app_fmt">
        <source>Opens with %1</source>
        <translation>Si apre con %1</translation>
    </message>
    <message id="settings.extensions.more_fmt">
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message id="settings.extensions.unclaimed_fmt">
        <source>Not claimed on this system: %1. The MIME database gives these extensions to other kinds of file, so they keep their own application.</source>
        <translation>Non assegnate su questo sistema: %1. Il database MIME assegna queste estensioni ad altri tipi di file, che quindi mantengono la propria applicazione.</translation>
    </message>
    <message id="settings.applying">
        <source>Applying…</source>
        <translation>Applicazione…</translation>
    </message>
    <message id="settings.applied_success">
        <source>Default applications updated</source>
        <translation>Applicazioni predefinite aggiornate</translation>
    </message>
    <message id="settings.apply_incomplete">
        <source>Some groups still open with another application.</source>
        <translation>Alcuni gruppi si aprono ancora con un'altra applicazione.</translation>
    </message>
    <message id="settings.space_intercept.subtitle">
        <source>Press the space bar in Thunar to preview the selected file.</source>
        <translation>Premere la barra spaziatrice in Thunar per vedere l'anteprima del file selezionato.</translation>
    </message>
    <message id="settings.space_glim.section_title">
        <source>Space-Bar Preview</source>
        <translation>Anteprima con la barra spaziatrice</translation>
    </message>
    <message id="settings.shortcut.space">
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message id="settings.shortcut.toggle">
        <source>Preview</source>
        <translation>Anteprima</translation>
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
        <translation>Sposta</translation>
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
        <translation>Modifica</translation>
    </message>
    <message id="settings.shortcut.escape">
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message id="settings.space_intercept.permission_hint_fmt">
        <source>Brevix needs %1 to see the space bar in Thunar.</source>
        <translation>Brevix ha bisogno di %1 per vedere la barra spaziatrice in Thunar.</translation>
    </message>
    <message id="settings.space_intercept.finding.accessibility_off">
        <source>Accessibility is off, so Brevix cannot see the space bar in Thunar.</source>
        <translation>L'accessibilità è disattivata, quindi Brevix non può vedere la barra spaziatrice in Thunar.</translation>
    </message>
    <message id="settings.space_intercept.finding.turn_on">
        <source>Turn On</source>
        <translation>Attiva</translation>
    </message>
    <message id="settings.space_intercept.finding.icon_view">
        <source>Thunar shows icons: use its list view.</source>
        <translation>Thunar mostra le icone: usare la vista a elenco.</translation>
    </message>
    <message id="settings.space_intercept.finding.use_list_view">
        <source>Use List View</source>
        <translation>Usa vista a elenco</translation>
    </message>
    <message id="settings.space_intercept.finding.not_found">
        <source>Open Thunar, so that Brevix can find it.</source>
        <translation>Aprire Thunar, così che Brevix possa trovarlo.</translation>
    </message>
    <message id="settings.space_intercept.finding.open_thunar">
        <source>Open Thunar</source>
        <translation>Apri Thunar</translation>
    </message>
    <message id="settings.space_intercept.grant">
        <source>Set Up</source>
        <translation>Configura</translation>
    </message>
    <message id="settings.space_intercept.tap_inactive">
        <source>The space bar is not being watched right now.</source>
        <translation>La barra spaziatrice non è monitorata in questo momento.</translation>
    </message>
    <message id="settings.space_intercept.restart_tap">
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message id="settings.thunar.title">
        <source>Thunar</source>
        <translation>Thunar</translation>
    </message>
    <message id="settings.thunar.subtitle">
        <source>The space bar reads the selected file from Thunar's list view and the folder from the full path in its window title. Open Thunar windows take the title at their next folder change.</source>
        <translation>La barra spaziatrice legge il file selezionato dalla vista a elenco di Thunar e la cartella dal percorso completo nel titolo della finestra. Le finestre di Thunar aperte adottano il titolo al prossimo cambio di cartella.</translation>
    </message>
    <message id="settings.thunar.apply">
        <source>Set Up Thunar</source>
        <translation>Configura Thunar</translation>
    </message>
    <message id="settings.thunar.done">
        <source>Set up</source>
        <translation>Configurato</translation>
    </message>
    <message id="settings.thunar.missing">
        <source>Thunar's settings cannot be read: xfconf-query is not installed.</source>
        <translation>Impossibile leggere le impostazioni di Thunar: xfconf-query non è installato.</translation>
    </message>
    <message id="settings.general.appearance">
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message id="settings.general.behavior">
        <source>Behaviour</source>
        <translation>Comportamento</translation>
    </message>
    <message id="settings.general.updates">
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message id="settings.appearance.title">
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message id="settings.appearance.subtitle">
        <source>Follow the desktop, or keep Brevix light or dark.</source>
        <translation>Seguire il desktop, oppure mantenere Brevix chiaro o scuro.</translation>
    </message>
    <message id="settings.language.title">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="settings.language.subtitle">
        <source>The language of menus and settings.</source>
        <translation>La lingua dei menu e delle impostazioni.</translation>
    </message>
    <message id="settings.language.relaunch_hint">
        <source>The new language takes effect when Brevix starts again.</source>
        <translation>La nuova lingua avrà effetto al prossimo avvio di Brevix.</translation>
    </message>
    <message id="settings.language.relaunch_action">
        <source>Relaunch</source>
        <translation>Riavvia</translation>
    </message>
    <message id="settings.error.not_saved_fmt">
        <source>Settings could not be saved to %1. Changes last only until Brevix quits.</source>
        <translation>Impossibile salvare le impostazioni in %1. Le modifiche durano solo fino alla chiusura di Brevix.</translation>
    </message>
    <message id="settings.notice.set_aside_fmt">
        <source>The settings file could not be read whole; it is kept as %1, and what could be read goes on.</source>
        <translation>Impossibile leggere per intero il file delle impostazioni: è conservato come %1 e ciò che è stato possibile leggere resta in uso.</translation>
    </message>
    <message id="settings.launch_at_login.title">
        <source>Open at Login</source>
        <translation>Apri all'accesso</translation>
    </message>
    <message id="settings.launch_at_login.subtitle">
        <source>Start Brevix when you log in, so the space bar works in Thunar at once.</source>
        <translation>Avviare Brevix all'accesso, così la barra spaziatrice funziona subito in Thunar.</translation>
    </message>
    <message id="settings.launch_at_login.approval_hint">
        <source>Your desktop must allow Brevix to start at login.</source>
        <translation>Il desktop deve consentire a Brevix di avviarsi all'accesso.</translation>
    </message>
    <message id="settings.launch_at_login.open_login_items">
        <source>Show Entry</source>
        <translation>Mostra voce</translation>
    </message>
    <message id="settings.updates.current_version_fmt">
        <source>Brevix %1</source>
        <translation>Brevix %1</translation>
    </message>
    <message id="settings.updates.status.up_to_date_fmt">
        <source>Up to date · checked at %1</source>
        <translation>Aggiornato · verificato alle %1</translation>
    </message>
    <message id="settings.updates.status.available_fmt">
        <source>Version %1 is available.</source>
        <translation>La versione %1 è disponibile.</translation>
    </message>
    <message id="settings.updates.status.ready_fmt">
        <source>Version %1 is ready to install.</source>
        <translation>La versione %1 è pronta per l'installazione.</translation>
    </message>
    <message id="settings.updates.status.installing_fmt">
        <source>Installing version %1…</source>
        <translation>Installazione della versione %1…</translation>
    </message>
    <message id="settings.updates.status.idle">
        <source>Not checked yet.</source>
        <translation>Non ancora verificato.</translation>
    </message>
    <message id="settings.updates.status.checking">
        <source>Checking for updates…</source>
        <translation>Verifica degli aggiornamenti…</translation>
    </message>
    <message id="settings.updates.action.check">
        <source>Check Now</source>
        <translation>Verifica ora</translation>
    </message>
    <message id="settings.updates.action.checking">
        <source>Checking…</source>
        <translation>Verifica…</translation>
    </message>
    <message id="settings.updates.action.install_fmt">
        <source>Install %1</source>
        <translation>Installa %1</translation>
    </message>
    <message id="settings.updates.auto_check.title">
        <source>Check Automatically</source>
        <translation>Verifica automaticamente</translation>
    </message>
    <message id="settings.updates.auto_check.subtitle">
        <source>Look for a new version in the background, at most every fifteen minutes.</source>
        <translation>Cercare una nuova versione in background, al massimo ogni quindici minuti.</translation>
    </message>
    <message id="update.move_apps.short">
        <source>Move Brevix to its installation folder to update it.</source>
        <translation>Spostare Brevix nella sua cartella di installazione per aggiornarlo.</translation>
    </message>
    <message id="settings.general.reading">
        <source>Reading</source>
        <translation>Lettura</translation>
    </message>
    <message id="settings.general.support">
        <source>Support</source>
        <translation>Supporto</translation>
    </message>
    <message id="settings.hide_dock.title">
        <source>Hide from the Taskbar</source>
        <translation>Nascondi dalla barra delle applicazioni</translation>
    </message>
    <message id="settings.hide_dock.subtitle">
        <source>Brevix keeps running in the status area without a taskbar entry.</source>
        <translation>Brevix resta in esecuzione nell'area di notifica, senza una voce nella barra delle applicazioni.</translation>
    </message>
    <message id="settings.reading.swiss">
        <source>Swiss</source>
        <translation>Svizzero</translation>
    </message>
    <message id="settings.reading.green">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="settings.reading.decrease">
        <source>Smaller text</source>
        <translation>Testo più piccolo</translation>
    </message>
    <message id="settings.reading.increase">
        <source>Larger text</source>
        <translation>Testo più grande</translation>
    </message>
    <message id="feedback.settings.title">
        <source>Send Feedback</source>
        <translation>Invia commenti</translation>
    </message>
    <message id="feedback.settings.subtitle_fmt">
        <source>Write to %1 with ideas or problems.</source>
        <translation>Scrivere a %1 con idee o problemi.</translation>
    </message>
    <message id="feedback.action.send">
        <source>Write</source>
        <translation>Scrivi</translation>
    </message>
    <message id="settings.website.title">
        <source>Web Site</source>
        <translation>Sito web</translation>
    </message>
    <message id="settings.website.open">
        <source>Visit</source>
        <translation>Visita</translation>
    </message>
</context>
</TS>
