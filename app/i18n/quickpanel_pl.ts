<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_intercept.needs_permission">
        <source>Needs setup</source>
        <translation>Wymaga konfiguracji</translation>
    </message>
    <message id="settings.space_intercept.checking">
        <source>Checking…</source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message id="settings.space_intercept.active">
        <source>Active</source>
        <translation>Aktywny</translation>
    </message>
    <message id="settings.space_intercept.off">
        <source>Off</source>
        <translation>Wyłączony</translation>
    </message>
    <message id="permission.pane.accessibility">
        <source>Accessibility</source>
        <translation>Ułatwienia dostępu</translation>
    </message>
    <message id="permission.guide.header_title_fmt">
        <source>Set up %1</source>
        <translation>Konfiguracja: %1</translation>
    </message>
    <message id="permission.guide.step1_fmt">
        <source>Open %1 in your desktop's settings and turn assistive technologies on.</source>
        <translation>Otwórz „%1” w ustawieniach środowiska i włącz technologie wspomagające.</translation>
    </message>
    <message id="permission.guide.step2">
        <source>Open folders in Thunar's list view, with the full path in the title.</source>
        <translation>Otwieraj katalogi w Thunarze w widoku listy, z pełną ścieżką w tytule.</translation>
    </message>
    <message id="permission.guide.check.x11">
        <source>An X11 session (Wayland is not supported)</source>
        <translation>Sesja X11 (Wayland nie jest obsługiwany)</translation>
    </message>
    <message id="permission.guide.check.bus">
        <source>The accessibility bus is on</source>
        <translation>Magistrala ułatwień dostępu jest włączona</translation>
    </message>
    <message id="permission.guide.check.bus_action">
        <source>Turn on</source>
        <translation>Włącz</translation>
    </message>
    <message id="permission.guide.check.thunar">
        <source>Thunar opens folders in the list view, with the full path in the title</source>
        <translation>Thunar otwiera katalogi w widoku listy, z pełną ścieżką w tytule</translation>
    </message>
    <message id="permission.guide.check.thunar_action">
        <source>Set up Thunar</source>
        <translation>Skonfiguruj Thunar</translation>
    </message>
    <message id="permission.guide.check.thunar_failed">
        <source>Thunar's settings could not be changed (is xfconf-query installed?).</source>
        <translation>Nie można zmienić ustawień Thunara (czy xfconf-query jest zainstalowany?).</translation>
    </message>
    <message id="permission.guide.check.thunar_restore_failed">
        <source>The list view stays set, but the full path could not be set.</source>
        <translation>Widok listy pozostaje ustawiony, ale nie można ustawić pełnej ścieżki.</translation>
    </message>
    <message id="permission.guide.reopen">
        <source>Open settings again</source>
        <translation>Otwórz ponownie ustawienia</translation>
    </message>
    <message id="permission.guide.got_it">
        <source>Got it</source>
        <translation>Rozumiem</translation>
    </message>
    <message id="permission.guide.granted_title">
        <source>All set</source>
        <translation>Wszystko gotowe</translation>
    </message>
    <message id="permission.guide.granted_subtitle">
        <source>The space bar now previews files in Thunar.</source>
        <translation>Spacja wyświetla teraz podgląd plików w Thunarze.</translation>
    </message>
    <message id="permission.files.guide.header">
        <source>Allow access to the folder</source>
        <translation>Zezwól na dostęp do katalogu</translation>
    </message>
    <message id="permission.files.guide.refused">
        <source>Brevix was refused permission to read this folder.</source>
        <translation>Odmówiono Brevix uprawnień do odczytu tego katalogu.</translation>
    </message>
    <message id="permission.files.guide.sample_folder">
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message id="permission.files.guide.step1">
        <source>Open the folder's permissions in the file manager.</source>
        <translation>Otwórz uprawnienia katalogu w menedżerze plików.</translation>
    </message>
    <message id="permission.files.guide.step2_fmt">
        <source>Give your user read access to “%1”.</source>
        <translation>Nadaj swojemu użytkownikowi prawo odczytu do „%1”.</translation>
    </message>
    <message id="permission.files.guide.step2_generic">
        <source>Give your user read access to the folder.</source>
        <translation>Nadaj swojemu użytkownikowi prawo odczytu do katalogu.</translation>
    </message>
    <message id="permission.files.guide.granted_title">
        <source>Access granted</source>
        <translation>Przyznano dostęp</translation>
    </message>
    <message id="permission.files.guide.granted_subtitle">
        <source>Brevix can read the file now.</source>
        <translation>Brevix może teraz odczytać plik.</translation>
    </message>
</context>
</TS>
