<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_glim.title">
        <source>Space Bar</source>
        <translation>Spacja</translation>
    </message>
    <message id="settings.default_apps.title">
        <source>Default Apps</source>
        <translation>Domyślne aplikacje</translation>
    </message>
    <message id="settings.general.title">
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message id="settings.default_apps.active_badge_fmt">
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message id="settings.version_fmt">
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message id="settings.default_apps.active_subtitle_fmt">
        <source>Brevix opens %1 of these groups with a double-click in Thunar.</source>
        <translation>Brevix otwiera dwukrotnym kliknięciem w Thunarze grupy: %1 z tej listy.</translation>
    </message>
    <message id="settings.default_apps.subtitle_empty">
        <source>Choose which files a double-click in Thunar opens in Brevix.</source>
        <translation>Wybierz, które pliki dwukrotne kliknięcie w Thunarze otwiera w Brevix.</translation>
    </message>
    <message id="settings.set_recommended_default">
        <source>Set Recommended</source>
        <translation>Ustaw zalecane</translation>
    </message>
    <message id="settings.default_apps.recommended_title">
        <source>Recommended</source>
        <translation>Zalecane</translation>
    </message>
    <message id="settings.default_apps.optional_title">
        <source>Optional</source>
        <translation>Opcjonalne</translation>
    </message>
    <message id="settings.default_apps.optional_subtitle">
        <source>These kinds usually have an application of their own. Make Brevix their default only if you prefer it.</source>
        <translation>Te typy zwykle mają własną aplikację. Ustaw Brevix jako domyślny tylko wtedy, gdy go wolisz.</translation>
    </message>
    <message id="settings.is_default">
        <source>Default</source>
        <translation>Domyślna</translation>
    </message>
    <message id="settings.set_default">
        <source>Set as Default</source>
        <translation>Ustaw jako domyślną</translation>
    </message>
    <message id="settings.current_app_fmt">
        <source>Opens with %1</source>
        <translation>Otwierane przez %1</translation>
    </message>
    <message id="settings.extensions.more_fmt">
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message id="settings.extensions.unclaimed_fmt">
        <source>Not claimed on this system: %1. The MIME database gives these extensions to other kinds of file, so they keep their own application.</source>
        <translation>Nieprzypisane w tym systemie: %1. Baza danych MIME przypisuje te rozszerzenia innym typom plików, więc zachowują one własną aplikację.</translation>
    </message>
    <message id="settings.applying">
        <source>Applying…</source>
        <translation>Zastosowywanie…</translation>
    </message>
    <message id="settings.applied_success">
        <source>Default applications updated</source>
        <translation>Zaktualizowano domyślne aplikacje</translation>
    </message>
    <message id="settings.apply_incomplete">
        <source>Some groups still open with another application.</source>
        <translation>Niektóre grupy nadal otwierają się w innej aplikacji.</translation>
    </message>
    <message id="settings.space_intercept.subtitle">
        <source>Press the space bar in Thunar to preview the selected file.</source>
        <translation>Naciśnij spację w Thunarze, aby wyświetlić podgląd zaznaczonego pliku.</translation>
    </message>
    <message id="settings.space_glim.section_title">
        <source>Space-Bar Preview</source>
        <translation>Podgląd spacją</translation>
    </message>
    <message id="settings.shortcut.space">
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message id="settings.shortcut.toggle">
        <source>Preview</source>
        <translation>Podgląd</translation>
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
        <translation>Przejdź</translation>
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
        <translation>Edycja</translation>
    </message>
    <message id="settings.shortcut.escape">
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message id="settings.space_intercept.permission_hint_fmt">
        <source>Brevix needs %1 to see the space bar in Thunar.</source>
        <translation>Brevix potrzebuje %1, aby widzieć spację w Thunarze.</translation>
    </message>
    <message id="settings.space_intercept.finding.accessibility_off">
        <source>Accessibility is off, so Brevix cannot see the space bar in Thunar.</source>
        <translation>Ułatwienia dostępu są wyłączone, więc Brevix nie widzi spacji w Thunarze.</translation>
    </message>
    <message id="settings.space_intercept.finding.turn_on">
        <source>Turn On</source>
        <translation>Włącz</translation>
    </message>
    <message id="settings.space_intercept.finding.icon_view">
        <source>Thunar shows icons: use its list view.</source>
        <translation>Thunar wyświetla ikony: użyj widoku listy.</translation>
    </message>
    <message id="settings.space_intercept.finding.use_list_view">
        <source>Use List View</source>
        <translation>Użyj widoku listy</translation>
    </message>
    <message id="settings.space_intercept.finding.not_found">
        <source>Open Thunar, so that Brevix can find it.</source>
        <translation>Otwórz Thunar, aby Brevix mógł go znaleźć.</translation>
    </message>
    <message id="settings.space_intercept.finding.open_thunar">
        <source>Open Thunar</source>
        <translation>Otwórz Thunar</translation>
    </message>
    <message id="settings.space_intercept.grant">
        <source>Set Up</source>
        <translation>Skonfiguruj</translation>
    </message>
    <message id="settings.space_intercept.tap_inactive">
        <source>The space bar is not being watched right now.</source>
        <translation>Spacja nie jest teraz obserwowana.</translation>
    </message>
    <message id="settings.space_intercept.restart_tap">
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message id="settings.thunar.title">
        <source>Thunar</source>
        <translation>Thunar</translation>
    </message>
    <message id="settings.thunar.subtitle">
        <source>The space bar reads the selected file from Thunar's list view and the folder from the full path in its window title. Open Thunar windows take the title at their next folder change.</source>
        <translation>Spacja odczytuje zaznaczony plik z widoku listy Thunara, a katalog z pełnej ścieżki w tytule jego okna. Otwarte okna Thunara przejmą tytuł przy następnej zmianie katalogu.</translation>
    </message>
    <message id="settings.thunar.apply">
        <source>Set Up Thunar</source>
        <translation>Skonfiguruj Thunar</translation>
    </message>
    <message id="settings.thunar.done">
        <source>Set up</source>
        <translation>Skonfigurowano</translation>
    </message>
    <message id="settings.thunar.missing">
        <source>Thunar's settings cannot be read: xfconf-query is not installed.</source>
        <translation>Nie można odczytać ustawień Thunara: xfconf-query nie jest zainstalowany.</translation>
    </message>
    <message id="settings.general.appearance">
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message id="settings.general.behavior">
        <source>Behaviour</source>
        <translation>Zachowanie</translation>
    </message>
    <message id="settings.general.updates">
        <source>Updates</source>
        <translation>Aktualizacje</translation>
    </message>
    <message id="settings.appearance.title">
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message id="settings.appearance.subtitle">
        <source>Follow the desktop, or keep Brevix light or dark.</source>
        <translation>Dopasuj do środowiska lub zachowaj jasny albo ciemny wygląd Brevix.</translation>
    </message>
    <message id="settings.language.title">
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message id="settings.language.subtitle">
        <source>The language of menus and settings.</source>
        <translation>Język menu i ustawień.</translation>
    </message>
    <message id="settings.language.relaunch_hint">
        <source>The new language takes effect when Brevix starts again.</source>
        <translation>Nowy język zacznie obowiązywać po ponownym uruchomieniu Brevix.</translation>
    </message>
    <message id="settings.language.relaunch_action">
        <source>Relaunch</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message id="settings.error.not_saved_fmt">
        <source>Settings could not be saved to %1. Changes last only until Brevix quits.</source>
        <translation>Nie można zapisać ustawień w %1. Zmiany obowiązują tylko do zakończenia Brevix.</translation>
    </message>
    <message id="settings.notice.set_aside_fmt">
        <source>The settings file could not be read whole; it is kept as %1, and what could be read goes on.</source>
        <translation>Nie można odczytać całego pliku ustawień; zachowano go jako %1, a odczytane ustawienia nadal obowiązują.</translation>
    </message>
    <message id="settings.launch_at_login.title">
        <source>Open at Login</source>
        <translation>Otwieraj po zalogowaniu</translation>
    </message>
    <message id="settings.launch_at_login.subtitle">
        <source>Start Brevix when you log in, so the space bar works in Thunar at once.</source>
        <translation>Uruchamiaj Brevix po zalogowaniu, aby spacja od razu działała w Thunarze.</translation>
    </message>
    <message id="settings.launch_at_login.approval_hint">
        <source>Your desktop must allow Brevix to start at login.</source>
        <translation>Środowisko musi zezwolić Brevix na uruchamianie po zalogowaniu.</translation>
    </message>
    <message id="settings.launch_at_login.open_login_items">
        <source>Show Entry</source>
        <translation>Pokaż wpis</translation>
    </message>
    <message id="settings.updates.current_version_fmt">
        <source>Brevix %1</source>
        <translation>Brevix %1</translation>
    </message>
    <message id="settings.updates.status.up_to_date_fmt">
        <source>Up to date · checked at %1</source>
        <translation>Aktualny · sprawdzono o %1</translation>
    </message>
    <message id="settings.updates.status.available_fmt">
        <source>Version %1 is available.</source>
        <translation>Dostępna jest wersja %1.</translation>
    </message>
    <message id="settings.updates.status.ready_fmt">
        <source>Version %1 is ready to install.</source>
        <translation>Wersja %1 jest gotowa do instalacji.</translation>
    </message>
    <message id="settings.updates.status.installing_fmt">
        <source>Installing version %1…</source>
        <translation>Instalowanie wersji %1…</translation>
    </message>
    <message id="settings.updates.status.idle">
        <source>Not checked yet.</source>
        <translation>Jeszcze nie sprawdzono.</translation>
    </message>
    <message id="settings.updates.status.checking">
        <source>Checking for updates…</source>
        <translation>Sprawdzanie aktualizacji…</translation>
    </message>
    <message id="settings.updates.action.check">
        <source>Check Now</source>
        <translation>Sprawdź teraz</translation>
    </message>
    <message id="settings.updates.action.checking">
        <source>Checking…</source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message id="settings.updates.action.install_fmt">
        <source>Install %1</source>
        <translation>Zainstaluj %1</translation>
    </message>
    <message id="settings.updates.auto_check.title">
        <source>Check Automatically</source>
        <translation>Sprawdzaj automatycznie</translation>
    </message>
    <message id="settings.updates.auto_check.subtitle">
        <source>Look for a new version in the background, at most every fifteen minutes.</source>
        <translation>Szukaj nowej wersji w tle, nie częściej niż co piętnaście minut.</translation>
    </message>
    <message id="update.move_apps.short">
        <source>Move Brevix to its installation folder to update it.</source>
        <translation>Przenieś Brevix do jego katalogu instalacji, aby go zaktualizować.</translation>
    </message>
    <message id="settings.general.reading">
        <source>Reading</source>
        <translation>Czytanie</translation>
    </message>
    <message id="settings.general.support">
        <source>Support</source>
        <translation>Wsparcie</translation>
    </message>
    <message id="settings.hide_dock.title">
        <source>Hide from the Taskbar</source>
        <translation>Nie pokazuj na pasku zadań</translation>
    </message>
    <message id="settings.hide_dock.subtitle">
        <source>Brevix keeps running in the status area without a taskbar entry.</source>
        <translation>Brevix działa dalej w obszarze powiadomień, bez wpisu na pasku zadań.</translation>
    </message>
    <message id="settings.reading.swiss">
        <source>Swiss</source>
        <translation>Szwajcarski</translation>
    </message>
    <message id="settings.reading.green">
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message id="settings.reading.decrease">
        <source>Smaller text</source>
        <translation>Mniejszy tekst</translation>
    </message>
    <message id="settings.reading.increase">
        <source>Larger text</source>
        <translation>Większy tekst</translation>
    </message>
    <message id="feedback.settings.title">
        <source>Send Feedback</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message id="feedback.settings.subtitle_fmt">
        <source>Write to %1 with ideas or problems.</source>
        <translation>Napisz na %1 z pomysłami lub problemami.</translation>
    </message>
    <message id="feedback.action.send">
        <source>Write</source>
        <translation>Napisz</translation>
    </message>
    <message id="settings.website.title">
        <source>Web Site</source>
        <translation>Strona internetowa</translation>
    </message>
    <message id="settings.website.open">
        <source>Visit</source>
        <translation>Odwiedź</translation>
    </message>
</context>
</TS>
