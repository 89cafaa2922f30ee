<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_glim.title">
        <source>Space Bar</source>
        <translation>Leertaste</translation>
    </message>
    <message id="settings.default_apps.title">
        <source>Default Apps</source>
        <translation>Standardanwendungen</translation>
    </message>
    <message id="settings.general.title">
        <source>General</source>
        <translation>Allgemein</translation>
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
        <translation>Brevix öffnet %1 dieser Gruppen per Doppelklick in Thunar.</translation>
    </message>
    <message id="settings.default_apps.subtitle_empty">
        <source>Choose which files a double-click in Thunar opens in Brevix.</source>
        <translation>Wählen Sie, welche Dateien ein Doppelklick in Thunar in Brevix öffnet.</translation>
    </message>
    <message id="settings.set_recommended_default">
        <source>Set Recommended</source>
        <translation>Empfohlene festlegen</translation>
    </message>
    <message id="settings.default_apps.recommended_title">
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
    <message id="settings.default_apps.optional_title">
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message id="settings.default_apps.optional_subtitle">
        <source>These kinds usually have an application of their own. Make Brevix their default only if you prefer it.</source>
        <translation>Diese Arten haben meist eine eigene Anwendung. Machen Sie Brevix nur dann zum Standard, wenn Sie es bevorzugen.</translation>
    </message>
    <message id="settings.is_default">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="settings.set_default">
        <source>Set as Default</source>
        <translation>Als Standard festlegen</translation>
    </message>
    <message id="settings.current_app_fmt">
        <source>Opens with %1</source>
        <translation>Wird mit %1 geöffnet</translation>
    </message>
    <message id="settings.extensions.more_fmt">
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message id="settings.extensions.unclaimed_fmt">
        <source>Not claimed on this system: %1. The MIME database gives these extensions to other kinds of file, so they keep their own application.</source>
        <translation>Auf diesem System nicht zugeordnet: %1. Die MIME-Datenbank weist diese Endungen anderen Dateiarten zu, daher behalten sie ihre eigene Anwendung.</translation>
    </message>
    <message id="settings.applying">
        <source>Applying…</source>
        <translation>Wird angewendet …</translation>
    </message>
    <message id="settings.applied_success">
        <source>Default applications updated</source>
        <translation>Standardanwendungen aktualisiert</translation>
    </message>
    <message id="settings.apply_incomplete">
        <source>Some groups still open with another application.</source>
        <translation>Einige Gruppen werden weiterhin mit einer anderen Anwendung geöffnet.</translation>
    </message>
    <message id="settings.space_intercept.subtitle">
        <source>Press the space bar in Thunar to preview the selected file.</source>
        <translation>Drücken Sie in Thunar die Leertaste, um die ausgewählte Datei in der Vorschau anzuzeigen.</translation>
    </message>
    <message id="settings.space_glim.section_title">
        <source>Space-Bar Preview</source>
        <translation>Leertasten-Vorschau</translation>
    </message>
    <message id="settings.shortcut.space">
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message id="settings.shortcut.toggle">
        <source>Preview</source>
        <translation>Vorschau</translation>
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
        <translation>Wechseln</translation>
    </message>
    <message id="settings.shortcut.command">
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message id="settings.shortcut.e">
        <source>E</source>
        <translation>E</translation>
    </message>
    <message id="settings.shortcut.edit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="settings.shortcut.escape">
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message id="settings.space_intercept.permission_hint_fmt">
        <source>Brevix needs %1 to see the space bar in Thunar.</source>
        <translation>Brevix benötigt %1, um die Leertaste in Thunar zu erkennen.</translation>
    </message>
    <message id="settings.space_intercept.finding.accessibility_off">
        <source>Accessibility is off, so Brevix cannot see the space bar in Thunar.</source>
        <translation>Die Barrierefreiheit ist ausgeschaltet, daher kann Brevix die Leertaste in Thunar nicht erkennen.</translation>
    </message>
    <message id="settings.space_intercept.finding.turn_on">
        <source>Turn On</source>
        <translation>Einschalten</translation>
    </message>
    <message id="settings.space_intercept.finding.icon_view">
        <source>Thunar shows icons: use its list view.</source>
        <translation>Thunar zeigt Symbole an: Verwenden Sie die Listenansicht.</translation>
    </message>
    <message id="settings.space_intercept.finding.use_list_view">
        <source>Use List View</source>
        <translation>Listenansicht verwenden</translation>
    </message>
    <message id="settings.space_intercept.finding.not_found">
        <source>Open Thunar, so that Brevix can find it.</source>
        <translation>Öffnen Sie Thunar, damit Brevix es finden kann.</translation>
    </message>
    <message id="settings.space_intercept.finding.open_thunar">
        <source>Open Thunar</source>
        <translation>Thunar öffnen</translation>
    </message>
    <message id="settings.space_intercept.grant">
        <source>Set Up</source>
        <translation>Einrichten</translation>
    </message>
    <message id="settings.space_intercept.tap_inactive">
        <source>The space bar is not being watched right now.</source>
        <translation>Die Leertaste wird derzeit nicht überwacht.</translation>
    </message>
    <message id="settings.space_intercept.restart_tap">
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message id="settings.thunar.title">
        <source>Thunar</source>
        <translation>Thunar</translation>
    </message>
    <message id="settings.thunar.subtitle">
        <source>The space bar reads the selected file from Thunar's list view and the folder from the full path in its window title. Open Thunar windows take the title at their next folder change.</source>
        <translation>Die Leertaste liest die ausgewählte Datei aus der Listenansicht von Thunar und den Ordner aus dem vollständigen Pfad im Fenstertitel. Offene Thunar-Fenster übernehmen den Titel beim nächsten Ordnerwechsel.</translation>
    </message>
    <message id="settings.thunar.apply">
        <source>Set Up Thunar</source>
        <translation>Thunar einrichten</translation>
    </message>
    <message id="settings.thunar.done">
        <source>Set up</source>
        <translation>Eingerichtet</translation>
    </message>
    <message id="settings.thunar.missing">
        <source>Thunar's settings cannot be read: xfconf-query is not installed.</source>
        <translation>Die Einstellungen von Thunar können nicht gelesen werden: xfconf-query ist nicht installiert.</translation>
    </message>
    <message id="settings.general.appearance">
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message id="settings.general.behavior">
        <source>Behaviour</source>
        <translation>Verhalten</translation>
    </message>
    <message id="settings.general.updates">
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message id="settings.appearance.title">
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message id="settings.appearance.subtitle">
        <source>Follow the desktop, or keep Brevix light or dark.</source>
        <translation>Der Arbeitsumgebung folgen oder Brevix hell bzw. dunkel halten.</translation>
    </message>
    <message id="settings.language.title">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="settings.language.subtitle">
        <source>The language of menus and settings.</source>
        <translation>Die Sprache von Menüs und Einstellungen.</translation>
    </message>
    <message id="settings.language.relaunch_hint">
        <source>The new language takes effect when Brevix starts again.</source>
        <translation>Die neue Sprache wird beim nächsten Start von Brevix wirksam.</translation>
    </message>
    <message id="settings.language.relaunch_action">
        <source>Relaunch</source>
        <translation>Neu starten</translation>
    </message>
    <message id="settings.error.not_saved_fmt">
        <source>Settings could not be saved to %1. Changes last only until Brevix quits.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden. Änderungen gelten nur, bis Brevix beendet wird.</translation>
    </message>
    <message id="settings.notice.set_aside_fmt">
        <source>The settings file could not be read whole; it is kept as %1, and what could be read goes on.</source>
        <translation>Die Einstellungsdatei konnte nicht vollständig gelesen werden; sie wird als %1 aufbewahrt, und was gelesen werden konnte, wird weiter verwendet.</translation>
    </message>
    <message id="settings.launch_at_login.title">
        <source>Open at Login</source>
        <translation>Bei Anmeldung öffnen</translation>
    </message>
    <message id="settings.launch_at_login.subtitle">
        <source>Start Brevix when you log in, so the space bar works in Thunar at once.</source>
        <translation>Brevix bei der Anmeldung starten, damit die Leertaste in Thunar sofort funktioniert.</translation>
    </message>
    <message id="settings.launch_at_login.approval_hint">
        <source>Your desktop must allow Brevix to start at login.</source>
        <translation>Ihre Arbeitsumgebung muss Brevix erlauben, bei der Anmeldung zu starten.</translation>
    </message>
    <message id="settings.launch_at_login.open_login_items">
        <source>Show Entry</source>
        <translation>Eintrag anzeigen</translation>
    </message>
    <message id="settings.updates.current_version_fmt">
        <source>Brevix %1</source>
        <translation>Brevix %1</translation>
    </message>
    <message id="settings.updates.status.up_to_date_fmt">
        <source>Up to date · checked at %1</source>
        <translation>Aktuell · geprüft um %1</translation>
    </message>
    <message id="settings.updates.status.available_fmt">
        <source>Version %1 is available.</source>
        <translation>Version %1 ist verfügbar.</translation>
    </message>
    <message id="settings.updates.status.ready_fmt">
        <source>Version %1 is ready to install.</source>
        <translation>Version %1 ist bereit zur Installation.</translation>
    </message>
    <message id="settings.updates.status.installing_fmt">
        <source>Installing version %1…</source>
        <translation>Version %1 wird installiert …</translation>
    </message>
    <message id="settings.updates.status.idle">
        <source>Not checked yet.</source>
        <translation>Noch nicht geprüft.</translation>
    </message>
    <message id="settings.updates.status.checking">
        <source>Checking for updates…</source>
        <translation>Nach Aktualisierungen wird gesucht …</translation>
    </message>
    <message id="settings.updates.action.check">
        <source>Check Now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message id="settings.updates.action.checking">
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message id="settings.updates.action.install_fmt">
        <source>Install %1</source>
        <translation>%1 installieren</translation>
    </message>
    <message id="settings.updates.auto_check.title">
        <source>Check Automatically</source>
        <translation>Automatisch prüfen</translation>
    </message>
    <message id="settings.updates.auto_check.subtitle">
        <source>Look for a new version in the background, at most every fifteen minutes.</source>
        <translation>Im Hintergrund nach einer neuen Version suchen, höchstens alle fünfzehn Minuten.</translation>
    </message>
    <message id="update.move_apps.short">
        <source>Move Brevix to its installation folder to update it.</source>
        <translation>Verschieben Sie Brevix in seinen Installationsordner, um es zu aktualisieren.</translation>
    </message>
    <message id="settings.general.reading">
        <source>Reading</source>
        <translation>Lesen</translation>
    </message>
    <message id="settings.general.support">
        <source>Support</source>
        <translation>Hilfe</translation>
    </message>
    <message id="settings.hide_dock.title">
        <source>Hide from the Taskbar</source>
        <translation>In der Taskleiste ausblenden</translation>
    </message>
    <message id="settings.hide_dock.subtitle">
        <source>Brevix keeps running in the status area without a taskbar entry.</source>
        <translation>Brevix läuft im Statusbereich weiter, ohne Eintrag in der Taskleiste.</translation>
    </message>
    <message id="settings.reading.swiss">
        <source>Swiss</source>
        <translation>Schweizer</translation>
    </message>
    <message id="settings.reading.green">
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message id="settings.reading.decrease">
        <source>Smaller text</source>
        <translation>Kleinere Schrift</translation>
    </message>
    <message id="settings.reading.increase">
        <source>Larger text</source>
        <translation>Größere Schrift</translation>
    </message>
    <message id="feedback.settings.title">
        <source>Send Feedback</source>
        <translation>Rückmeldung senden</translation>
    </message>
    <message id="feedback.settings.subtitle_fmt">
        <source>Write to %1 with ideas or problems.</source>
        <translation>Schreiben Sie an %1 mit Ideen oder Problemen.</translation>
    </message>
    <message id="feedback.action.send">
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message id="settings.website.title">
        <source>Web Site</source>
        <translation>Webseite</translation>
    </message>
    <message id="settings.website.open">
        <source>Visit</source>
        <translation>Besuchen</translation>
    </message>
</context>
</TS>
