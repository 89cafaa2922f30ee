<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_glim.title">
        <source>Space Bar</source>
        <translation>Spatiebalk</translation>
    </message>
    <message id="settings.default_apps.title">
        <source>Default Apps</source>
        <translation>Standaardtoepassingen</translation>
    </message>
    <message id="settings.general.title">
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message id="settings.default_apps.active_badge_fmt">
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message id="settings.version_fmt">
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message id="settings.default_apps.active_subtitle_fmt">
        <source>Brevix opens %1 of these groups with a double-click in Thunar.</source>
        <translation>Brevix opent %1 van deze groepen met dubbelklikken in Thunar.</translation>
    </message>
    <message id="settings.default_apps.subtitle_empty">
        <source>Choose which files a double-click in Thunar opens in Brevix.</source>
        <translation>Kies welke bestanden je in Thunar met dubbelklikken in Brevix opent.</translation>
    </message>
    <message id="settings.set_recommended_default">
        <source>Set Recommended</source>
        <translation>Aanbevolen instellen</translation>
    </message>
    <message id="settings.default_apps.recommended_title">
        <source>Recommended</source>
        <translation>Aanbevolen</translation>
    </message>
    <message id="settings.default_apps.optional_title">
        <source>Optional</source>
        <translation>Optioneel</translation>
    </message>
    <message id="settings.default_apps.optional_subtitle">
        <source>These kinds usually have an application of their own. Make Brevix their default only if you prefer it.</source>
        <translation>Deze soorten hebben meestal een eigen toepassing. Maak Brevix alleen hun standaard als je daar de voorkeur aan geeft.</translation>
    </message>
    <message id="settings.is_default">
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message id="settings.set_default">
        <source>Set as Default</source>
        <translation>Als standaard instellen</translation>
    </message>
    <message id="settings.current_app_fmt">
        <source>Opens with %1</source>
        <translation>Opent met %1</translation>
    </message>
    <message id="settings.extensions.more_fmt">
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message id="settings.extensions.unclaimed_fmt">
        <source>Not claimed on this system: %1. The MIME database gives these extensions to other kinds of file, so they keep their own application.</source>
        <translation>Niet toegewezen op dit systeem: %1. De MIME-database wijst deze extensies toe aan andere bestandssoorten, dus behouden ze hun eigen toepassing.</translation>
    </message>
    <message id="settings.applying">
        <source>Applying…</source>
        <translation>Toepassen…</translation>
    </message>
    <message id="settings.applied_success">
        <source>Default applications updated</source>
        <translation>Standaardtoepassingen bijgewerkt</translation>
    </message>
    <message id="settings.apply_incomplete">
        <source>Some groups still open with another application.</source>
        <translation>Sommige groepen openen nog met een andere toepassing.</translation>
    </message>
    <message id="settings.space_intercept.subtitle">
        <source>Press the space bar in Thunar to preview the selected file.</source>
        <translation>Druk in Thunar op de spatiebalk om een voorbeeld van het geselecteerde bestand te zien.</translation>
    </message>
    <message id="settings.space_glim.section_title">
        <source>Space-Bar Preview</source>
        <translation>Spatiebalkvoorbeeld</translation>
    </message>
    <message id="settings.shortcut.space">
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message id="settings.shortcut.toggle">
        <source>Preview</source>
        <translation>Voorbeeld</translation>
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
        <translation>Verplaatsen</translation>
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
        <translation>Bewerken</translation>
    </message>
    <message id="settings.shortcut.escape">
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message id="settings.space_intercept.permission_hint_fmt">
        <source>Brevix needs %1 to see the space bar in Thunar.</source>
        <translation>Brevix heeft %1 nodig om de spatiebalk in Thunar te zien.</translation>
    </message>
    <message id="settings.space_intercept.finding.accessibility_off">
        <source>Accessibility is off, so Brevix cannot see the space bar in Thunar.</source>
        <translation>Toegankelijkheid staat uit, dus Brevix kan de spatiebalk in Thunar niet zien.</translation>
    </message>
    <message id="settings.space_intercept.finding.turn_on">
        <source>Turn On</source>
        <translation>Aanzetten</translation>
    </message>
    <message id="settings.space_intercept.finding.icon_view">
        <source>Thunar shows icons: use its list view.</source>
        <translation>Thunar toont pictogrammen: gebruik de lijstweergave.</translation>
    </message>
    <message id="settings.space_intercept.finding.use_list_view">
        <source>Use List View</source>
        <translation>Lijstweergave gebruiken</translation>
    </message>
    <message id="settings.space_intercept.finding.not_found">
        <source>Open Thunar, so that Brevix can find it.</source>
        <translation>Open Thunar, zodat Brevix het kan vinden.</translation>
    </message>
    <message id="settings.space_intercept.finding.open_thunar">
        <source>Open Thunar</source>
        <translation>Thunar openen</translation>
    </message>
    <message id="settings.space_intercept.grant">
        <source>Set Up</source>
        <translation>Instellen</translation>
    </message>
    <message id="settings.space_intercept.tap_inactive">
        <source>The space bar is not being watched right now.</source>
        <translation>De spatiebalk wordt nu niet gevolgd.</translation>
    </message>
    <message id="settings.space_intercept.restart_tap">
        <source>Restart</source>
        <translation>Herstarten</translation>
    </message>
    <message id="settings.thunar.title">
        <source>Thunar</source>
        <translation>Thunar</translation>
    </message>
    <message id="settings.thunar.subtitle">
        <source>The space bar reads the selected file from Thunar's list view and the folder from the full path in its window title. Open Thunar windows take the title at their next folder change.</source>
        <translation>De spatiebalk leest het geselecteerde bestand uit de lijstweergave van Thunar en de map uit het volledige pad in de venstertitel. Geopende Thunar-vensters krijgen de titel bij hun volgende mapwissel.</translation>
    </message>
    <message id="settings.thunar.apply">
        <source>Set Up Thunar</source>
        <translation>Thunar instellen</translation>
    </message>
    <message id="settings.thunar.done">
        <source>Set up</source>
        <translation>Ingesteld</translation>
    </message>
    <message id="settings.thunar.missing">
        <source>Thunar's settings cannot be read: xfconf-query is not installed.</source>
        <translation>De instellingen van Thunar kunnen niet worden gelezen: xfconf-query is niet geïnstalleerd.</translation>
    </message>
    <message id="settings.general.appearance">
        <source>Appearance</source>
        <translation>Uiterlijk</translation>
    </message>
    <message id="settings.general.behavior">
        <source>Behaviour</source>
        <translation>Gedrag</translation>
    </message>
    <message id="settings.general.updates">
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message id="settings.appearance.title">
        <source>Appearance</source>
        <translation>Uiterlijk</translation>
    </message>
    <message id="settings.appearance.subtitle">
        <source>Follow the desktop, or keep Brevix light or dark.</source>
        <translation>Volg het bureaublad, of houd Brevix licht of donker.</translation>
    </message>
    <message id="settings.language.title">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="settings.language.subtitle">
        <source>The language of menus and settings.</source>
        <translation>De taal van menu's en instellingen.</translation>
    </message>
    <message id="settings.language.relaunch_hint">
        <source>The new language takes effect when Brevix starts again.</source>
        <translation>De nieuwe taal wordt van kracht wanneer Brevix opnieuw start.</translation>
    </message>
    <message id="settings.language.relaunch_action">
        <source>Relaunch</source>
        <translation>Herstarten</translation>
    </message>
    <message id="settings.error.not_saved_fmt">
        <source>Settings could not be saved to %1. Changes last only until Brevix quits.</source>
        <translation>De instellingen konden niet worden opgeslagen in %1. Wijzigingen gelden alleen tot Brevix afsluit.</translation>
    </message>
    <message id="settings.notice.set_aside_fmt">
        <source>The settings file could not be read whole; it is kept as %1, and what could be read goes on.</source>
        <translation>Het instellingenbestand kon niet volledig worden gelezen; het is bewaard als %1 en wat gelezen kon worden, blijft in gebruik.</translation>
    </message>
    <message id="settings.launch_at_login.title">
        <source>Open at Login</source>
        <translation>Openen bij aanmelden</translation>
    </message>
    <message id="settings.launch_at_login.subtitle">
        <source>Start Brevix when you log in, so the space bar works in Thunar at once.</source>
        <translation>Start Brevix wanneer je je aanmeldt, zodat de spatiebalk meteen werkt in Thunar.</translation>
    </message>
    <message id="settings.launch_at_login.approval_hint">
        <source>Your desktop must allow Brevix to start at login.</source>
        <translation>Je bureaublad moet Brevix toestaan te starten bij het aanmelden.</translation>
    </message>
    <message id="settings.launch_at_login.open_login_items">
        <source>Show Entry</source>
        <translation>Item tonen</translation>
    </message>
    <message id="settings.updates.current_version_fmt">
        <source>Brevix %1</source>
        <translation>Brevix %1</translation>
    </message>
    <message id="settings.updates.status.up_to_date_fmt">
        <source>Up to date · checked at %1</source>
        <translation>Bijgewerkt · gecontroleerd om %1</translation>
    </message>
    <message id="settings.updates.status.available_fmt">
        <source>Version %1 is available.</source>
        <translation>Versie %1 is beschikbaar.</translation>
    </message>
    <message id="settings.updates.status.ready_fmt">
        <source>Version %1 is ready to install.</source>
        <translation>Versie %1 is klaar om te installeren.</translation>
    </message>
    <message id="settings.updates.status.installing_fmt">
        <source>Installing version %1…</source>
        <translation>Versie %1 installeren…</translation>
    </message>
    <message id="settings.updates.status.idle">
        <source>Not checked yet.</source>
        <translation>Nog niet gecontroleerd.</translation>
    </message>
    <message id="settings.updates.status.checking">
        <source>Checking for updates…</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message id="settings.updates.action.check">
        <source>Check Now</source>
        <translation>Nu controleren</translation>
    </message>
    <message id="settings.updates.action.checking">
        <source>Checking…</source>
        <translation>Controleren…</translation>
    </message>
    <message id="settings.updates.action.install_fmt">
        <source>Install %1</source>
        <translation>%1 installeren</translation>
    </message>
    <message id="settings.updates.auto_check.title">
        <source>Check Automatically</source>
        <translation>Automatisch controleren</translation>
    </message>
    <message id="settings.updates.auto_check.subtitle">
        <source>Look for a new version in the background, at most every fifteen minutes.</source>
        <translation>Zoek op de achtergrond naar een nieuwe versie, hooguit elke vijftien minuten.</translation>
    </message>
    <message id="update.move_apps.short">
        <source>Move Brevix to its installation folder to update it.</source>
        <translation>Verplaats Brevix naar de installatiemap om het bij te werken.</translation>
    </message>
    <message id="settings.general.reading">
        <source>Reading</source>
        <translation>Lezen</translation>
    </message>
    <message id="settings.general.support">
        <source>Support</source>
        <translation>Ondersteuning</translation>
    </message>
    <message id="settings.hide_dock.title">
        <source>Hide from the Taskbar</source>
        <translation>Niet tonen in de taakbalk</translation>
    </message>
    <message id="settings.hide_dock.subtitle">
        <source>Brevix keeps running in the status area without a taskbar entry.</source>
        <translation>Brevix blijft draaien in het statusgebied zonder item in de taakbalk.</translation>
    </message>
    <message id="settings.reading.swiss">
        <source>Swiss</source>
        <translation>Zwitsers</translation>
    </message>
    <message id="settings.reading.green">
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message id="settings.reading.decrease">
        <source>Smaller text</source>
        <translation>Kleinere tekst</translation>
    </message>
    <message id="settings.reading.increase">
        <source>Larger text</source>
        <translation>Grotere tekst</translation>
    </message>
    <message id="feedback.settings.title">
        <source>Send Feedback</source>
        <translation>Feedback sturen</translation>
    </message>
    <message id="feedback.settings.subtitle_fmt">
        <source>Write to %1 with ideas or problems.</source>
        <translation>Schrijf naar %1 met ideeën of problemen.</translation>
    </message>
    <message id="feedback.action.send">
        <source>Write</source>
        <translation>Schrijven</translation>
    </message>
    <message id="settings.website.title">
        <source>Web Site</source>
        <translation>Website</translation>
    </message>
    <message id="settings.website.open">
        <source>Visit</source>
        <translation>Bezoeken</translation>
    </message>
</context>
</TS>
