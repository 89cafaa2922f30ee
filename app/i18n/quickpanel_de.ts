<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.space_intercept.needs_permission">
        <source>Needs setup</source>
        <translation>Einrichtung nötig</translation>
    </message>
    <message id="settings.space_intercept.checking">
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message id="settings.space_intercept.active">
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message id="settings.space_intercept.off">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="permission.pane.accessibility">
        <source>Accessibility</source>
        <translation>Barrierefreiheit</translation>
    </message>
    <message id="permission.guide.header_title_fmt">
        <source>Set up %1</source>
        <translation>%1 einrichten</translation>
    </message>
    <message id="permission.guide.step1_fmt">
        <source>Open %1 in your desktop's settings and turn assistive technologies on.</source>
        <translation>Öffnen Sie %1 in den Einstellungen Ihrer Arbeitsumgebung und schalten Sie die Hilfstechnologien ein.</translation>
    </message>
    <message id="permission.guide.step2">
        <source>Open folders in Thunar's list view, with the full path in the title.</source>
        <translation>Öffnen Sie Ordner in der Listenansicht von Thunar, mit vollständigem Pfad im Titel.</translation>
    </message>
    <message id="permission.guide.check.x11">
        <source>An X11 session (Wayland is not supported)</source>
        <translation>Eine X11-Sitzung (Wayland wird nicht unterstützt)</translation>
    </message>
    <message id="permission.guide.check.bus">
        <source>The accessibility bus is on</source>
        <translation>Der Barrierefreiheits-Bus ist eingeschaltet</translation>
    </message>
    <message id="permission.guide.check.bus_action">
        <source>Turn on</source>
        <translation>Einschalten</translation>
    </message>
    <message id="permission.guide.check.thunar">
        <source>Thunar opens folders in the list view, with the full path in the title</source>
        <translation>Thunar öffnet Ordner in der Listenansicht, mit vollständigem Pfad im Titel</translation>
    </message>
    <message id="permission.guide.check.thunar_action">
        <source>Set up Thunar</source>
        <translation>Thunar einrichten</translation>
    </message>
    <message id="permission.guide.check.thunar_failed">
        <source>Thunar's settings could not be changed (is xfconf-query installed?).</source>
        <translation>Die Einstellungen von Thunar konnten nicht geändert werden (ist xfconf-query installiert?).</translation>
    </message>
    <message id="permission.guide.check.thunar_restore_failed">
        <source>The list view stays set, but the full path could not be set.</source>
        <translation>Die Listenansicht bleibt eingestellt, aber der vollständige Pfad konnte nicht eingestellt werden.</translation>
    </message>
    <message id="permission.guide.reopen">
        <source>Open settings again</source>
        <translation>Einstellungen erneut öffnen</translation>
    </message>
    <message id="permission.guide.got_it">
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message id="permission.guide.granted_title">
        <source>All set</source>
        <translation>Alles bereit</translation>
    </message>
    <message id="permission.guide.granted_subtitle">
        <source>The space bar now previews files in Thunar.</source>
        <translation>Die Leertaste zeigt Dateien in Thunar jetzt in der Vorschau an.</translation>
    </message>
    <message id="permission.files.guide.header">
        <source>Allow access to the folder</source>
        <translation>Zugriff auf den Ordner erlauben</translation>
    </message>
    <message id="permission.files.guide.refused">
        <source>Brevix was refused permission to read this folder.</source>
        <translation>Brevix wurde die Berechtigung verweigert, diesen Ordner zu lesen.</translation>
    </message>
    <message id="permission.files.guide.sample_folder">
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message id="permission.files.guide.step1">
        <source>Open the folder's permissions in the file manager.</source>
        <translation>Öffnen Sie die Zugriffsrechte des Ordners in der Dateiverwaltung.</translation>
    </message>
    <message id="permission.files.guide.step2_fmt">
        <source>Give your user read access to “%1”.</source>
        <translation>Geben Sie Ihrem Benutzer Lesezugriff auf „%1“.</translation>
    </message>
    <message id="permission.files.guide.step2_generic">
        <source>Give your user read access to the folder.</source>
        <translation>Geben Sie Ihrem Benutzer Lesezugriff auf den Ordner.</translation>
    </message>
    <message id="permission.files.guide.granted_title">
        <source>Access granted</source>
        <translation>Zugriff gewährt</translation>
    </message>
    <message id="permission.files.guide.granted_subtitle">
        <source>Brevix can read the file now.</source>
        <translation>Brevix kann die Datei jetzt lesen.</translation>
    </message>
</context>
</TS>
